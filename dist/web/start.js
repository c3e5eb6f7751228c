// SPDX-License-Identifier: MIT
// Starts the program in the page; appended to Qt's loader (qtloader.js), the
// two are the page's loader.js.
(async script => {
  "use strict";
  const program = script.dataset.program;
  const programArguments = (script.dataset.arguments ?? "").split(" ").filter(Boolean);
  // The program file's size as the build wrote it: a compressing server's
  // Content-Length counts other bytes than the ones the page receives.
  const programBytes = Number(script.dataset.programBytes) || 0;
  const screen = document.getElementById("screen");
  const loading = document.getElementById("loading");
  // The loading line is for the eye, its percentage changing as it goes; a
  // screen reader hears once that the page loads, and once how it ended.
  const status = document.getElementById("page-status");
  const say = words => { status.textContent = words; };
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    loading.textContent = "Dieser Browser kann kein WebAssembly ausführen, das Ovinta braucht. " +
                          "Bitte öffnen Sie die Seite in einem aktuellen Browser.";
    say(loading.textContent);
    return;
  }
  say("Ovinta wird geladen …");

  // The program file is most of the page: its progress is the page's. Counted
  // on a copy of the stream, so that the browser compiles the program while
  // it arrives and keeps the compiled program for the next visit.
  function showProgress(response) {
    const reader = response.clone().body.getReader();
    let received = 0;
    (async () => {
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        received += value.length;
        loading.textContent = programBytes
          ? "Ovinta wird geladen … " + Math.min(100, Math.floor(100 * received / programBytes)) + " %"
          : "Ovinta wird geladen … " +
            (received / 1e6).toLocaleString("de-DE", { maximumFractionDigits: 1 }) + " MB";
      }
      loading.textContent = "Ovinta wird gestartet …";
    })().catch(() => {});
  }

  // At a first visit the worker is registered once the program runs
  // (keepForOffline): it finds the program here, for the server to confirm.
  function handOver(url, response) {
    if (!("serviceWorker" in navigator) || navigator.serviceWorker.controller) return;
    const copy = response.clone();
    caches.open("ovinta-fetched").then(cache => cache.put(url, copy)).catch(() => {});
  }

  async function compile(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ": " + response.status);
    showProgress(response);
    handOver(url, response);
    // Streaming needs the server to name the file's type; a server that does
    // not gets the whole file compiled at once.
    if (WebAssembly.compileStreaming && response.headers.get("Content-Type")?.startsWith("application/wasm"))
      return WebAssembly.compileStreaming(response);
    return WebAssembly.compile(await response.arrayBuffer());
  }

  // After one visit the page starts with no network (sw.js). When a new
  // version has taken over, the page shows it at once. The worker keeps its
  // copy once the program runs: at a first visit it then finds every file
  // in the browser's cache instead of downloading it a second time.
  function keepForOffline() {
    if (!("serviceWorker" in navigator)) return;
    const hadVersion = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (hadVersion) location.reload();
    });
    navigator.serviceWorker.register("sw.js").catch(error => console.warn("no offline copy:", error));
  }

  try {
    await qtLoad({
      arguments: programArguments,
      qt: {
        module: compile(program + ".wasm"),
        entryFunction: window[program + "_entry"],
        containerElements: [screen],
        onLoaded: () => {
          loading.remove();
          say("Ovinta ist bereit.");
          // Once the window has shown its first frames, not before: the
          // worker's start takes time the first frame would wait for.
          setTimeout(keepForOffline, 1000);
        },
      },
    });
  } catch (error) {
    loading.textContent = "Ovinta konnte nicht geladen werden.";
    say(loading.textContent);
    console.error(error);
  }
})(document.currentScript);
