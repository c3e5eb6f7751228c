// SPDX-License-Identifier: MIT
// Starts the program in the page, notes the presses on the scroll bars until
// it runs, says in German when it cannot, and keeps the page for offline use
// once the window shows.
"use strict";
(() => {
  // The ids of the elements it works with, as the markup writer gave them.
  const ids = document.currentScript.dataset;
  const failure = document.getElementById(ids.failure);
  const status = document.getElementById(ids.status);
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

  // After one visit the page starts with no network (sw.js). A new version
  // shows at the next visit: a page in use is never reloaded.
  function keepForOffline() {
    if ("serviceWorker" in navigator)
      navigator.serviceWorker.register("sw.js").catch(error => console.warn("no offline copy:", error));
  }

  // The window acts from its first frame. A press on a scroll bar's arrow
  // or trough is noted here, and the program performs it once it runs, a
  // held one as held still; the thumb, the boxes and the list are the
  // browser's own meanwhile. The trough's default would have the thumb jump.
  const presses = [];
  let trough;
  const thumbWidth = () => {
    const probe = document.createElement("i");
    probe.style.position = "absolute";
    probe.style.width = "var(--thumb-width)";
    document.getElementById(ids.window).append(probe);
    const width = probe.getBoundingClientRect().width;
    probe.remove();
    return width;
  };
  // Where on a bar a press at x lies: "left" or "right" arrow, "trough-left"
  // or "trough-right" of the thumb, or "thumb". Here, as the press's default
  // must know it; the program asks here too.
  const partPressed = (target, x) => {
    if (!target.matches("input")) return target.matches(".left") ? "left" : "right";
    const box = target.getBoundingClientRect(), width = thumbWidth();
    const middle = box.left + width / 2 + (target.value - target.min) / (target.max - target.min) * (box.width - width);
    return Math.abs(x - middle) <= width / 2 ? "thumb" : x < middle ? "trough-left" : "trough-right";
  };
  const letGo = event => {
    for (const press of presses)
      if (event.pointerId === undefined || event.pointerId === press.pointerId) press.held = false;
  };
  const listeners = {
    pointerdown(event) {
      const target = event.target, bar = target.parentElement;
      trough = false;
      if (event.button || !bar?.matches(".scroll-bar")) return;
      const part = partPressed(target, event.clientX);
      if (part === "thumb") return;
      trough = target.matches("input");
      event.preventDefault();
      if (presses.some(press => press.held)) return;  // another finger holds one
      bar.querySelector("input").focus({ preventScroll: true });
      target.setPointerCapture(event.pointerId);
      presses.push({ bar: bar.id, part, pointerId: event.pointerId, x: event.clientX, held: true });
    },
    pointermove(event) {
      for (const press of presses) if (press.held && press.pointerId === event.pointerId) press.x = event.clientX;
    },
    pointerup: letGo, pointercancel: letGo, lostpointercapture: letGo,
    blur: event => event.target === window && letGo(event),
    visibilitychange: event => document.hidden && letGo(event),
    mousedown: event => trough && event.preventDefault(),
    touchstart: event => trough && event.preventDefault(),
  };
  const listen = method => {
    for (const type in listeners) window[method](type, listeners[type], { capture: true, passive: false });
  };
  listen("addEventListener");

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
      listen("removeEventListener");
      try {
        program.start(presses, partPressed);
      } catch (error) {
        fail("Ovinta konnte nicht geladen werden.");
        console.error(error);
        return;
      }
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
