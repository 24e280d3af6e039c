// The web player's cost and accuracy in Chromium (run by hand, takes about a minute and a half):
//   node applets/web/bench/benchmark.js
// - CPU: a 50-frame image animation with 100 ms delays playing for 10 s, against the same page
//   paused for 10 s: the page's main-thread script and task time (the player's own work) and the
//   CPU time of all the browser's processes (drawing and compositing included).
// - Drift: when each frame change is drawn over 60 s, against the schedule from the first frame.
// - Size: the player file, plain and gzipped.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const support = require('../test/support.js');

const FRAMES = 50, DELAY = 100;
const CPU_SECONDS = Number(process.env.RUVEL_BENCH_CPU_SECONDS || 10);
const DRIFT_SECONDS = Number(process.env.RUVEL_BENCH_DRIFT_SECONDS || 60);
const sleep = ms => new Promise(done => setTimeout(done, ms));

/** CPU time (ms) of a process and each of its descendants, from /proc: a Map pid -> ms. */
function treeCpu(pid) {
    const tick = 1000 / 100; // USER_HZ
    const children = new Map();
    const cpu = new Map();
    for (const entry of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(entry))
            continue;
        try {
            const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            const parent = Number(fields[1]);
            cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) * tick);
            if (!children.has(parent))
                children.set(parent, []);
            children.get(parent).push(Number(entry));
        } catch (e) {
            // the process ended meanwhile
        }
    }
    const result = new Map();
    const stack = [pid];
    while (stack.length) {
        const next = stack.pop();
        result.set(next, cpu.get(next) || 0);
        stack.push(...(children.get(next) || []));
    }
    return result;
}

/** CPU used between two treeCpu readings by the processes alive at the second. */
function cpuBetween(before, after) {
    let total = 0;
    for (const [pid, ms] of after)
        total += ms - (before.get(pid) || 0);
    return total;
}

async function metrics(session) {
    const {metrics: list} = await session.send('Performance.getMetrics');
    return Object.fromEntries(list.map(m => [m.name, m.value]));
}

async function measureCpu(chromium, url, paused) {
    const page = await chromium.browser.newPage();
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    if (paused)
        await page.evaluateOnNewDocument(() => { window.RuvelPlayer = {config: {startPaused: true}}; });
    await page.goto(url, {waitUntil: 'load'});
    await sleep(1000);
    const pid = chromium.browser.process().pid;
    const before = await metrics(session), cpuBefore = treeCpu(pid);
    await sleep(CPU_SECONDS * 1000);
    const after = await metrics(session), cpuAfter = treeCpu(pid);
    await page.close();
    return {
        script: (after.ScriptDuration - before.ScriptDuration) * 1000,
        task: (after.TaskDuration - before.TaskDuration) * 1000,
        browser: cpuBetween(cpuBefore, cpuAfter),
    };
}

async function measureDrift(chromium, url) {
    const page = await chromium.browser.newPage();
    await page.evaluateOnNewDocument(() => {
        window.__draws = [];
        const draw = CanvasRenderingContext2D.prototype.drawImage;
        CanvasRenderingContext2D.prototype.drawImage = function (...args) {
            window.__draws.push(performance.now());
            return draw.apply(this, args);
        };
    });
    await page.goto(url, {waitUntil: 'load'});
    await sleep(DRIFT_SECONDS * 1000 + 200);
    const draws = await page.evaluate(() => window.__draws);
    await page.close();
    const drifts = draws.map((time, k) => time - draws[0] - k * DELAY);
    const sorted = drifts.map(Math.abs).sort((a, b) => a - b);
    return {
        changes: draws.length - 1,
        median: sorted[Math.floor(sorted.length / 2)],
        worst: sorted[sorted.length - 1],
        last: drifts[drifts.length - 1],
    };
}

(async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ruvel-bench-'));
    fs.mkdirSync(path.join(dir, 'Image'));
    const params = [['ADuration', 'CONTINUOUS'], ['TotalImages', String(FRAMES)]];
    for (let n = 1; n <= FRAMES; ++n) {
        fs.writeFileSync(path.join(dir, 'Image', `Image${n}.gif`),
                         support.solidGif(40, 40, [n * 5, 255 - n * 5, (n * 37) % 256]));
        params.push([`Image${n}`, `Image\\Image${n}.gif`]);
    }
    for (let n = 1; n <= FRAMES; ++n)
        params.push([`Delay${n}`, String(DELAY)], [`XPos${n}`, String(n)], [`YPos${n}`, String(n)]);
    fs.copyFileSync(support.PLAYER, path.join(dir, 'ruvel-player.js'));
    fs.writeFileSync(path.join(dir, 'RImageAnim-web.html'), support.webPage('image', params));
    const server = await support.serve(dir);
    const chromium = await support.launchBrowser();
    try {
        const url = server.url + 'RImageAnim-web.html';
        const playing = await measureCpu(chromium, url, false);
        const paused = await measureCpu(chromium, url, true);
        const drift = await measureDrift(chromium, url);
        const code = fs.readFileSync(support.PLAYER);
        const ms = value => value.toFixed(1) + ' ms';
        const ratio = (a, b) => (b > 0 ? (a / b).toFixed(1) : 'inf');
        console.log(`CPU over ${CPU_SECONDS} s (${FRAMES} frames, ${DELAY} ms each):`);
        console.log(`  main-thread script: playing ${ms(playing.script)}, paused ${ms(paused.script)}, ratio ${ratio(playing.script, paused.script)}`);
        console.log(`  main-thread tasks:  playing ${ms(playing.task)}, paused ${ms(paused.task)}, ratio ${ratio(playing.task, paused.task)}`);
        console.log(`  all browser processes: playing ${ms(playing.browser)}, paused ${ms(paused.browser)}, ratio ${ratio(playing.browser, paused.browser)}`);
        console.log(`Drift of frame changes over ${DRIFT_SECONDS} s (${drift.changes} changes): median ${ms(drift.median)}, worst ${ms(drift.worst)}, at the end ${ms(drift.last)}`);
        console.log(`Player file: ${code.length} bytes, ${zlib.gzipSync(code, {level: 9}).length} gzipped`);
    } finally {
        await chromium.close();
        await server.close();
        fs.rmSync(dir, {recursive: true, force: true});
    }
})().catch(error => {
    console.error(error.message);
    process.exit(1);
});
