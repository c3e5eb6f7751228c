// SPDX-License-Identifier: MIT
// Starts the program in the page; appended to Qt's loader (qtloader.js), the
// two are the page's loader.js.
(async (program, programArguments) => {
  "use strict";
  const screen = document.getElementById("screen");
  const loading = document.getElementById("loading");
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    loading.textContent = "Dieser Browser kann kein WebAssembly ausführen, das Ovinta braucht. " +
                          "Bitte öffnen Sie die Seite in einem aktuellen Browser.";
    return;
  }

  // After one visit the page starts with no network (sw.js). When a new
  // version has taken over, the page shows it at once.
  if ("serviceWorker" in navigator) {
    const hadVersion = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (hadVersion) location.reload();
    });
    navigator.serviceWorker.register("sw.js").catch(error => console.warn("no offline copy:", error));
  }

  // The program file is most of the page: its progress is the page's.
  async function fetchWithProgress(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ": " + response.status);
    const total = Number(response.headers.get("Content-Length")) || 0;
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      loading.textContent = total
        ? "Ovinta wird geladen … " + Math.min(100, Math.floor(100 * received / total)) + " %"
        : "Ovinta wird geladen … " +
          (received / 1e6).toLocaleString("de-DE", { maximumFractionDigits: 1 }) + " MB";
    }
    return new Blob(chunks).arrayBuffer();
  }

  try {
    const compiled = WebAssembly.compile(await fetchWithProgress(program + ".wasm"));
    loading.textContent = "Ovinta wird gestartet …";
    await qtLoad({
      arguments: programArguments,
      qt: {
        module: compiled,
        entryFunction: window[program + "_entry"],
        containerElements: [screen],
        onLoaded: () => loading.remove(),
      },
    });
  } catch (error) {
    loading.textContent = "Ovinta konnte nicht geladen werden.";
    console.error(error);
  }
})(document.currentScript.dataset.program,
   (document.currentScript.dataset.arguments ?? "").split(" ").filter(Boolean));
