# SPDX-License-Identifier: MIT
"""The page's folder served as a static host serves it, from 127.0.0.1 on a
port of the test's own, noting each request; and the page served to a
browser, both ended afterwards.
"""
import contextlib
import email.utils
import functools
import http.server
import os
import tempfile
import threading


class PageHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the page's folder as a static host does. With `encodings`, it
    sends a file's compressed form made beside it (NAME.br, NAME.gz) to a
    browser that accepts it, as nginx's gzip_static does. Notes every
    request it answers in its server's `requests`."""
    encodings = ()
    forms = {"br": ".br", "gzip": ".gz"}

    def log_message(self, *args):
        pass

    def log_request(self, code="-", size="-"):
        self.server.requests.append((self.command, self.path.split("?")[0], int(code)))

    def compressed_form(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        accepted = [part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")]
        for encoding in self.encodings:
            if encoding in accepted and os.path.isfile(path + self.forms[encoding]):
                return path, encoding
        return None, None

    def send_head(self):
        path, encoding = self.compressed_form()
        if not encoding:
            return super().send_head()
        file = open(path + self.forms[encoding], "rb")
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        with contextlib.suppress(TypeError, ValueError, IndexError):
            if since and email.utils.parsedate_to_datetime(since).timestamp() >= modified:
                file.close()
                self.send_response(304)
                self.end_headers()
                return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(file.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return file


class PageServer:
    """Python's http.server on 127.0.0.1, on a port the system picks (or
    `port`, to serve the same origin again); with `encodings` ("br",
    "gzip"), a server that sends the files' compressed forms. `handler`
    serves, a PageHandler of the caller's own."""

    def __init__(self, folder, port=0, encodings=(), handler=None):
        handler_class = type("Handler", (handler or PageHandler,), {"encodings": tuple(encodings)})
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                                      functools.partial(handler_class, directory=folder))
        self.server.requests = []
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.port = self.server.server_address[1]
        self.origin = f"http://127.0.0.1:{self.port}"

    @property
    def requests(self):
        return self.server.requests

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


@contextlib.contextmanager
def served_to(start_browser, folder, handler=None, **browser_options):
    """The page served from `folder` (by `handler`, a PageHandler of the
    caller's own), a browser that `start_browser` starts for it and a
    scratch folder, all ended afterwards."""
    server = PageServer(folder, handler=handler)
    scratch = tempfile.TemporaryDirectory(prefix="ovinta-web-test-")
    try:
        with start_browser(**browser_options) as driver:
            yield driver, server, scratch.name
    finally:
        server.stop()
        scratch.cleanup()
