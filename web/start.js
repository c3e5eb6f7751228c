// SPDX-License-Identifier: MIT
// Starts the program in the page, says in German when it cannot, and keeps
// the page for offline use once the window shows.
"use strict";
(() => {
  const failure = document.getElementById("failure");
  const status = document.getElementById("page-status");
  const fail = words => {
    failure.textContent = words;
    failure.hidden = false;
    status.textContent = words;
  };
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("Dieser Browser kann kein WebAssembly ausführen, das Ovinta braucht. " +
         "Bitte öffnen Sie die Seite in einem aktuellen Browser.");
    return;
  }

  // After one visit the page starts with no network (sw.js). When a new
  // version has taken over, the page shows it at once.
  function keepForOffline() {
    if (!("serviceWorker" in navigator)) return;
    const hadVersion = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (hadVersion) location.reload();
    });
    navigator.serviceWorker.register("sw.js").catch(error => console.warn("no offline copy:", error));
  }

  function run() {
    if (typeof Ovinta !== "function") {
      fail("Ovinta konnte nicht geladen werden.");
      return;
    }
    let failed = false;
    Ovinta({
      onAbort: () => {
        failed = true;
        fail("Ovinta konnte nicht geladen werden.");
      },
    }).then(program => {
      if (failed) return;
      program.start();
      status.textContent = "Ovinta ist bereit.";
      // The worker's start would otherwise compete with the first frame.
      setTimeout(keepForOffline, 1000);
    }, error => {
      fail("Ovinta konnte nicht geladen werden.");
      console.error(error);
    });
  }

  // The window is in the page and shows with its first frame; the program,
  // already on its way, runs after it and takes the window over.
  requestAnimationFrame(() => setTimeout(() => {
    const program = document.createElement("script");
    program.src = "ovinta.js";
    program.onload = run;
    program.onerror = () => fail("Ovinta konnte nicht geladen werden.");
    document.head.append(program);
  }, 0));
})();
