// SPDX-License-Identifier: MIT
// The model as the page's compiler builds it (module/) answers for every
// input as model_answers (the desktop program's model) does: it prints the
// same lines, which the test compares.
//   node exhaustive_check.js PAGE_MODEL_JS
"use strict";
const fs = require("fs");
const path = require("path");
const modelFile = path.resolve(process.argv[2]);
const PageModel = require(modelFile);

// The module's file itself, as node's fetch takes no file name.
PageModel({ wasmBinary: fs.readFileSync(modelFile.replace(/[.]js$/, ".wasm")) }).then(page => {
  // The first call puts the module's own export in place of its forwarder.
  page._ovinta_fill_bitrate(4000, 1, 0, 0, 7);
  const fill = page._ovinta_fill_bitrate;
  const codes = [7, 8, 10, 12, 14, 16];
  let digest = 2166136261, count = 0;
  for (let cd = 4000; cd <= 7200; ++cd)
    for (let audio = 0; audio < 4; ++audio)
      for (const code of codes)
        for (let mpg = 1; mpg <= 7200; ++mpg) {
          digest = Math.imul(digest ^ fill(cd, mpg, audio & 1, audio >> 1, code), 16777619) >>> 0;
          ++count;
        }
  const lines = [`results ${digest.toString(16).padStart(8, "0")} ${count}`];
  for (let seconds = 1; seconds <= 7200; ++seconds) {
    lines.push(`minsec ${seconds} ${page.formatMinSec(seconds)}`);
    lines.push(`seconds ${seconds} ${page.formatSeconds(seconds)}`);
  }
  for (let kbps = 0; kbps <= 2600; ++kbps) lines.push(`bitrate ${kbps} ${page.formatBitrate(kbps)}`);
  process.stdout.write(lines.join("\n") + "\n");
});
