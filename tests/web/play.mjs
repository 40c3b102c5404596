// Plays the browser build in Debian's headless chromium (playwright-core drives it; no
// browser is downloaded): the splash reaches the menu, a finger taps through it, a level is
// played to completion through touches on the canvas, the stars are still there after a
// reload, a refused store is logged and retried, and the console shows no error. Timings
// (first frame, frames per second) are printed as figures, never checked: a shared machine
// makes them vary.
//   node tests/web/play.mjs SITE_DIR [SHOTS_DIR]
import { createServer } from "node:http";
import { readFileSync, statSync, mkdirSync } from "node:fs";
import { join, extname } from "node:path";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";

const site = process.argv[2] || "build/web/site";
const shots = process.argv[3] || "";
if (shots) mkdirSync(shots, { recursive: true });

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream" };
const server = createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
  if (name.includes("..")) { res.writeHead(403).end(); return; }
  try {
    const body = readFileSync(join(site, name));
    res.writeHead(200, { "content-type": types[extname(name)] || "application/octet-stream" });
    res.end(body);
  } catch {
    res.writeHead(404).end();
  }
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const base = `http://127.0.0.1:${server.address().port}/`;

let passed = 0, failed = 0;
const figures = {};
function check(what, ok, detail = "") {
  if (ok) passed++; else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ": " + detail : ""}`);
}

// What the download weighs, as a server compressing it would send it.
let raw = 0, packed = 0;
for (const f of ["index.html", "index.js", "index.wasm", "index.data"]) {
  raw += statSync(join(site, f)).size;
  packed += gzipSync(readFileSync(join(site, f)), { level: 9 }).length;
}
figures.downloadMB = +(raw / 1e6).toFixed(2);
figures.downloadGzipMB = +(packed / 1e6).toFixed(2);
check("download is at most 15 MB compressed", packed <= 15e6, `${figures.downloadGzipMB} MB`);

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true,
                                        args: ["--no-sandbox"] });
const context = await browser.newContext({ viewport: { width: 450, height: 800 }, hasTouch: true });
const page = await context.newPage();
const errors = [];
// Errors the test itself provokes, matched and allowed once each.
const expected = [];
page.on("console", (m) => {
  if (m.type() !== "error") return;
  const at = expected.findIndex((re) => re.test(m.text()));
  if (at >= 0) expected.splice(at, 1); else errors.push(m.text());
});
page.on("pageerror", (e) => errors.push(String(e)));

const status = () => page.evaluate(() =>
  window.Module && Module.calledRun ? JSON.parse(Module.ccall("sw_web_status", "string", [], [])) : {});
async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  let s = {};
  while (Date.now() < end) {
    s = await status();
    if (test(s)) return s;
    await page.waitForTimeout(50);
  }
  check(what, false, `not within ${seconds} s; last status ${JSON.stringify(s).slice(0, 300)}`);
  return null;
}
async function shot(name) {
  if (shots) await page.screenshot({ path: join(shots, name + ".png") });
}
// A finger on the button bound to `operation`, through the browser's own touch input.
async function tapOperation(operation) {
  const at = await page.evaluate((op) => {
    const p = JSON.parse(Module.ccall("sw_web_locate", "string", ["string"], [op]));
    if (p.x === undefined) return null;
    const r = Module.canvas.getBoundingClientRect();
    return { x: r.left + p.x, y: r.top + p.y };
  }, operation);
  if (at) await page.touchscreen.tap(at.x, at.y);
  return at !== null;
}

try {
  // The splash, then the menu by itself.
  await page.goto(base);
  const first = await until("the splash draws", (s) => s.frames && s.frames.drawn > 0, 30);
  if (first) {
    figures.firstDrawnMs = Math.round(first.frames.firstDrawnMs);
    check("the game opens on the splash", first.scene === "Splash", first.scene);
    const cover = await page.evaluate(() => [document.getElementById("fill").style.width,
                                             document.getElementById("cover").className]);
    check("the loading bar filled, then gave way to the game", cover[0] === "100%" && cover[1] === "gone",
          cover.join(" "));
    await page.waitForTimeout(300);
    await shot("splash");
  }
  const menu = await until("the splash reaches the menu", (s) => s.scene === "Menu", 30);
  if (menu) {
    check("the menu shows its main screen", menu.screens.includes("MainMenuCanvas"), menu.screens.join(","));
    await page.waitForTimeout(800);
    await shot("story");
    // A first visit opens on the doctor's story: a finger anywhere on it brings the menu.
    const middle = await page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.touchscreen.tap(middle.x, middle.y);
    await page.waitForTimeout(800);
    await shot("menu");
    // A finger opens the department screen; the sound plays by then. (Headless chromium lets
    // audio start before any gesture, so the wait for the first tap is not seen here.)
    check("the menu's play button is on the canvas", await tapOperation("Goto_ModeSelection"));
    await page.waitForTimeout(300);
    const heard = await page.evaluate(() =>
      Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "no sound device");
    check("the sound plays after the first tap", heard === "running", heard);
    const opened = await until("a tap opens the department screen",
                               (s) => s.screens && s.screens.join() !== menu.screens.join(), 10);
    if (opened) {
      await page.waitForTimeout(800);
      await shot("departments");
    }
  }

  // In a level: a finger starts it; Escape (the back key) pauses it, the browser's back
  // gesture resumes it.
  await page.goto(base + "?mode=0&level=0");
  if (await until("the level's description shows", (s) => s.scene === "Gameplay" && s.frames.drawn > 30, 30)) {
    await page.waitForTimeout(1500);
    check("the level's start button is on the canvas", await tapOperation("StartButton_Pressed"));
    await page.waitForTimeout(1500);
    // The pause screen is up while its resume button can be pressed.
    const pauseShown = () => page.evaluate(() => Module.ccall("sw_web_locate", "string", ["string"], ["Resume"]) !== "{}");
    check("the level is playing", !(await pauseShown()));
    await page.keyboard.press("Escape");
    await page.waitForTimeout(500);
    check("the back key pauses the level", await pauseShown());
    await shot("paused");
    await page.goBack();
    await page.waitForTimeout(500);
    check("the browser's back gesture resumes it", !(await pauseShown()));
  }

  // FOOT's first level, played by the page's own player through touches on the canvas.
  await page.goto(base + "?mode=0&level=0&pilot");
  const level = await until("the level starts", (s) => s.scene === "Gameplay" && s.frames.drawn > 10, 30);
  if (level) {
    const startedAt = Date.now();
    await page.waitForTimeout(6000);
    await shot("level");
    const done = await until("the level is played to completion", (s) => s.pilot && s.pilot.finished, 180);
    if (done) {
      const seconds = (Date.now() - startedAt) / 1000;
      const drawn = done.frames.drawn - level.frames.drawn;
      figures.levelSeconds = +seconds.toFixed(1);
      figures.levelFps = +(drawn / seconds).toFixed(1);
      figures.levelFramesOver33ms = done.frames.slow - level.frames.slow;
      figures.longestFrameMs = Math.round(done.frames.longestMs);
      check("the level completes", done.pilot.completed, `${done.pilot.stars} stars`);
      const reward = await until("the reward page opens", (s) => s.pilot.rewardOpened, 30);
      if (reward) {
        await page.waitForTimeout(1500);
        await shot("reward");
      }
      const stored = await until("the record is stored", (s) => s.storage.stores > 0 && !s.storage.pending, 20);
      figures.starsEarned = done.pilot.stars;
      if (stored) {
        // A reload keeps the stars.
        await page.goto(base);
        const back = await until("the reloaded page reaches the menu", (s) => s.scene === "Menu", 30);
        if (back) {
          const kept = back.departments[0].stars[0];
          figures.starsAfterReload = kept;
          check("the stars are kept across a reload", kept === done.pilot.stars && kept > 0, `${kept} stars`);
        }
      }
    }
  }

  check("no picture rasters are kept in the page's memory",
        await page.evaluate(() => !Module.FS.analyzePath("/home/web_user/.cache").exists));

  // The browser refuses one store: it is logged, tried again and goes through.
  await page.evaluate(() => {
    const real = Module.FS.syncfs;
    let refuse = 1;
    Module.FS.syncfs = function (populate, done) {
      if (!populate && refuse-- > 0) return setTimeout(() => done(new Error("QuotaExceededError")), 0);
      return real.call(Module.FS, populate, done);
    };
  });
  expected.push(/\[E\].*refused to store the record \(try 1\)/);
  const before = await status();
  await page.evaluate(() => { Module._sw_web_page_hidden(1); Module._sw_web_page_hidden(0); });
  const retried = await until("a refused store is tried again until it goes through",
                              (s) => s.storage.failures === before.storage.failures + 1 &&
                                     s.storage.stores > before.storage.stores && !s.storage.pending, 10);
  check("the refused store was logged as an error", retried !== null && expected.length === 0);

  // Letterboxed at 9:16 on a landscape screen, at full height.
  await page.setViewportSize({ width: 1000, height: 600 });
  await page.waitForTimeout(300);
  const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return [r.width, r.height]; });
  check("the canvas is full height and 9:16 on a landscape screen",
        Math.abs(box[1] - 600) < 1 && Math.abs(box[0] / box[1] - 9 / 16) < 0.01, box.join("x"));
  await shot("landscape");

  check("the console shows no error", errors.length === 0, errors.slice(0, 5).join(" | "));

  // A second tab is told the game is open in the first, and never loads the record; once the
  // first closes, it plays.
  const second = await context.newPage();
  await second.goto(base);
  await second.waitForFunction(() => /another tab/.test(document.getElementById("message").textContent),
                               null, { timeout: 10000 }).catch(() => {});
  const told = await second.textContent("#message");
  check("a second tab is told the game is open in another one",
        /already open in another tab/.test(told) && !(await second.evaluate(() => !!(window.Module && Module.FS))),
        told);
  await page.close();
  // The browser frees a closed page's lock soon after, not at once.
  let opened = false;
  for (let tries = 0; tries < 5 && !opened; ++tries) {
    await second.waitForTimeout(300);
    await second.reload();
    opened = await second.waitForFunction(() => document.getElementById("cover").className === "gone",
                                          null, { timeout: 60000 }).then(() => true, () => false);
  }
  check("the second tab plays once the first is closed", opened);
  await second.close();

  // A browser without WebAssembly gets a message instead of a broken page.
  const bare = await context.newPage();
  await bare.addInitScript(() => { delete window.WebAssembly; });
  await bare.goto(base);
  const text = await bare.textContent("#message");
  check("a browser without WebAssembly is told so", /needs a browser with WebAssembly/.test(text), text);
  await bare.close();
} catch (e) {
  check("the test ran to its end", false, String(e));
} finally {
  await browser.close();
  server.close();
}
console.log("figures " + JSON.stringify(figures));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
