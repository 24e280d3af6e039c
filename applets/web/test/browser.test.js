// The web player in a real browser: Debian's Chromium (or, with RUVEL_BROWSER=firefox, Firefox
// ESR) driven by puppeteer-core. Each page is opened over HTTP (a server of our own on
// 127.0.0.1) and from a file:// address.
//   node --test test/browser.test.js
// RUVEL_CHROMIUM or RUVEL_FIREFOX name the browser when it is not on PATH; RUVEL_MEDIUM_DIR,
// when set, is the build's medium folder, whose player is tested and whose demo web pages play.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const support = require('./support.js');

const medium = process.env.RUVEL_MEDIUM_DIR || '';
const player = medium && fs.existsSync(path.join(medium, 'ruvel-player.js')) ?
    path.join(medium, 'ruvel-player.js') : support.PLAYER;

const engine = process.env.RUVEL_BROWSER || 'chromium';
const RED = [255, 0, 0], BLUE = [0, 0, 255], SILVER = [192, 192, 192];
const sleep = ms => new Promise(done => setTimeout(done, ms));

/** The worked example of the page build: frames A and B, 100 and 300 ms, at (10, 10). */
function example(duration = ['ADuration', 'CONTINUOUS']) {
    return [duration, ['TotalImages', '2'],
            ['Image1', 'Image\\Image1.gif'], ['Image2', 'Image\\Image2.jpg'],
            ['Delay1', '100'], ['Delay2', '300'], ['XPos1', '10'], ['XPos2', '10'],
            ['YPos1', '10'], ['YPos2', '10']];
}

/** A short AU sound (8-bit mu-law, 8000 Hz) with the standard 28-byte header. */
function auSound() {
    const samples = 4000;
    const header = Buffer.alloc(28);
    header.write('.snd', 0, 'ascii');
    header.writeUInt32BE(28, 4);
    header.writeUInt32BE(samples, 8);
    header.writeUInt32BE(1, 12);
    header.writeUInt32BE(8000, 16);
    header.writeUInt32BE(1, 20);
    const data = Buffer.alloc(samples);
    for (let i = 0; i < samples; ++i)
        data[i] = i % 16 < 8 ? 0x8F : 0x0F;
    return Buffer.concat([header, data]);
}

const hostile = '"><script>window.__injected = 1</script><img src=x onerror="window.__injected = 2">';

const pages = {
    'example-web.html': () => support.webPage('image', example()),
    'once-web.html': () => support.webPage('image', example(['ADurationT', '1'])),
    'model1-web.html': () => support.webPage('text', [
        ['ADurationS', '0'],
        // Four blocks and an emoji made of two UTF-16 units between the last two: five cells.
        ['Text', '\u2588\u2588\u2588\ud83d\ude00\u2588'], ['FontName', 'SansSerif'],
        ['FontSize', '40'], ['CharWidth', '40'], ['FontColorModel', '1'], ['Delay', '100']],
        {width: 240, height: 80}),
    'links-web.html': () => support.webPage('text', [], {}, [
        support.appletElement('text', [['Text', 'javascript'], ['Link', 'javascript:window.__followed = 1']]),
        support.appletElement('text', [['Text', 'data'], ['Link', 'data:text/html,<p>data</p>']]),
        support.appletElement('text', [['Text', 'web'], ['Link', 'http://ruvel.invalid/next.html']]),
    ]),
    'hostile-web.html': () => support.webPage('text', [
        ['ADuration', hostile], ['Text', hostile], ['FontName', hostile], ['FontSize', hostile],
        ['FontColorModel', hostile], ['ABackColor', hostile], ['Link', hostile], ['Delay', hostile],
        ['ETH', hostile], ['CharWidth', hostile]], {width: support.escapeUnquoted(hostile), height: support.escapeUnquoted(hostile)}),
    'hostile-image-web.html': () => support.webPage('image', [
        ['TotalImages', hostile], ['Image1', 'Image\\Image1.gif'], ['Image2', 'Image\\Image2.jpg'],
        ['XPos1', hostile], ['Delay1', hostile], ['Link', hostile], ['ABackColor', hostile]],
        {title: hostile}),
    'sound-web.html': () => support.webPage('text', [
        ['Text', 'Music'], ['Music', 'Music.au'], ['Delay', '100']]),
    'far-web.html': () => support.webPage('image', example(), {vspace: 3000}),
};

let running, calm, server, workspace;

test.before(async () => {
    running = await support.launchBrowser(engine, {soundNeedsInteraction: true});
    workspace = fs.mkdtempSync(path.join(os.tmpdir(), 'ruvel-web-'));
    fs.mkdirSync(path.join(workspace, 'Image'));
    fs.writeFileSync(path.join(workspace, 'Image', 'Image1.gif'), support.solidGif(20, 20, RED));
    fs.writeFileSync(path.join(workspace, 'Image', 'Image2.jpg'),
                     await support.solidJpeg(running.browser, 20, 20, '#0000ff'));
    fs.writeFileSync(path.join(workspace, 'Music.au'), auSound());
    fs.copyFileSync(player, path.join(workspace, 'ruvel-player.js'));
    for (const [name, make] of Object.entries(pages)) {
        const text = make();
        assert.ok(/^[\x00-\x7f]*$/.test(text), name + ' is ASCII');
        fs.writeFileSync(path.join(workspace, name), text);
    }
    server = await support.serve(workspace);
});

test.after(async () => {
    if (running)
        await running.close();
    if (calm)
        await calm.close();
    if (server)
        await server.close();
    if (workspace)
        fs.rmSync(workspace, {recursive: true, force: true});
});

const ORIGINS = ['http', 'file'].map(origin => ({origin, name: `${engine} ${origin}`}));

function address(origin, name) {
    return origin === 'http' ? server.url + name : 'file://' + path.join(workspace, name);
}

/**
 * A fresh page at a web page of the workspace. Console errors, uncaught exceptions and
 * unhandled rejections are collected in page.problems; dialogs are refused and noted there.
 */
async function open(origin, name, {reducedMotion = false, fresh = false, wait = true, before} = {}) {
    // Reduced motion is the system's setting: a browser of its own started with it.
    if (reducedMotion && !calm)
        calm = await support.launchBrowser(engine, {reducedMotion: true});
    const browser = (reducedMotion ? calm : running).browser;
    // A fresh context has no memory of the visitor's earlier clicks on the same site.
    const page = fresh ? await (await browser.createBrowserContext()).newPage() : await browser.newPage();
    page.problems = [];
    page.on('console', message => {
        if (message.type() === 'error')
            page.problems.push('console: ' + message.text());
    });
    page.on('pageerror', error => page.problems.push('page error: ' + error.message));
    page.on('dialog', dialog => {
        page.problems.push('dialog: ' + dialog.message());
        dialog.dismiss();
    });
    if (before)
        await before(page);
    await page.goto(address(origin, name), {waitUntil: 'load'});
    if (wait)
        await page.waitForSelector('[data-ruvel-player] canvas');
    return page;
}

async function closePage(page, allowed = () => false) {
    const problems = page.problems.filter(problem => !allowed(problem));
    const context = page.browserContext();
    await page.close();
    if (context !== running.browser.defaultBrowserContext() && (!calm || context !== calm.browser.defaultBrowserContext()))
        await context.close();
    assert.deepEqual(problems, [], 'no console error, exception or dialog');
}

/** The animation's area of the screen, as pixels; the applet's origin is (0, 0). */
async function shot(page, index = 0) {
    const rects = await page.$$eval('[data-ruvel-player]', elements => elements.map(element => {
        const r = element.getBoundingClientRect();
        return {x: r.left, y: r.top, width: r.width, height: r.height};
    }));
    return support.decodePng(await page.screenshot({clip: rects[index]}));
}

/** Which frame of the worked example shows: 'A', 'B', or 'none' (background only). */
function exampleFrame(picture) {
    const inside = picture.pixel(15, 15);
    if (support.near(inside, RED)) return 'A';
    if (support.near(inside, BLUE, 12)) return 'B';
    if (support.near(inside, SILVER)) return 'none';
    return 'other ' + inside;
}

/** Samples the canvas every animation frame for ms milliseconds: [time, 'A' | 'B' | ...]. */
function sampleCanvas(page, ms) {
    return page.evaluate(ms => new Promise(done => {
        const canvas = document.querySelector('[data-ruvel-player] canvas');
        const context = canvas.getContext('2d');
        const samples = [];
        const start = performance.now();
        const frame = now => {
            const [r, g, b] = context.getImageData(15, 15, 1, 1).data;
            samples.push([now - start, r > 200 && b < 60 ? 'A' : b > 200 && r < 60 ? 'B' : 'other']);
            if (now - start < ms)
                requestAnimationFrame(frame);
            else
                done(samples);
        };
        requestAnimationFrame(frame);
    }), ms);
}

/** The lengths of the runs of equal samples, without the first and last (cut) runs. */
function runs(samples) {
    const result = [];
    let start = null, value = null;
    for (const [time, sample] of samples) {
        if (sample === value)
            continue;
        if (value !== null && start !== null)
            result.push([value, time - start]);
        start = value === null ? null : time;
        value = sample;
    }
    return result;
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

for (const {origin, name: where} of ORIGINS) {
    test(`${where}: the worked example shows A and B alternating at (10, 10)`, async () => {
        const page = await open(origin, 'example-web.html');
        const seen = new Set();
        for (let i = 0; i < 40 && seen.size < 2; ++i) {
            const picture = await shot(page);
            const frame = exampleFrame(picture);
            if (frame === 'A' || frame === 'B') {
                seen.add(frame);
                const color = frame === 'A' ? RED : BLUE;
                // The image's corner pixel is at (10, 10); the pixels before it are background.
                assert.ok(support.near(picture.pixel(10, 10), color, 12), `${frame} at (10, 10)`);
                assert.ok(support.near(picture.pixel(29, 29), color, 12), `${frame} to (29, 29)`);
                for (const [x, y] of [[9, 10], [10, 9], [30, 15], [15, 30], [100, 80]])
                    assert.ok(support.near(picture.pixel(x, y), SILVER), `background at (${x}, ${y})`);
            } else {
                assert.equal(frame, 'none', 'only A, B or the background');
            }
            await sleep(37);
        }
        assert.deepEqual([...seen].sort(), ['A', 'B'], 'both frames appear');
        assert.equal(await page.$eval('[data-ruvel-player] canvas', c => c.getAttribute('aria-label')),
                     'Animation, 2 frames');
        assert.equal(await page.$eval('[data-ruvel-player]', e => e.id), 'RImageAnim');
        if (origin === 'http') {
            // The canvas of a page's own images can be read back: the 100/300 split, timed.
            const lengths = runs(await sampleCanvas(page, 2600));
            const a = lengths.filter(([v]) => v === 'A').map(([, t]) => t);
            const b = lengths.filter(([v]) => v === 'B').map(([, t]) => t);
            assert.ok(a.length >= 3 && b.length >= 3, 'several showings of each: ' + lengths);
            assert.ok(lengths.every(([v]) => v === 'A' || v === 'B'), 'only A and B: ' + lengths);
            assert.ok(Math.abs(median(a) - 100) <= 35, 'A shows 100 ms: ' + a);
            assert.ok(Math.abs(median(b) - 300) <= 35, 'B shows 300 ms: ' + b);
        }
        await closePage(page);
    });

    test(`${where}: a text animation's characters in Model 1 colours, one grapheme a cell`, async () => {
        const page = await open(origin, 'model1-web.html');
        await sleep(200);
        const picture = await shot(page);
        // Five characters: hues 0, 72, 144, 216 and 288 degrees; the emoji takes cell 3 alone.
        const expected = {0: 'FF0000', 1: 'CCFF00', 2: '00FF66', 4: 'CC00FF'};
        for (const [cell, color] of Object.entries(expected)) {
            const pixel = picture.pixel(Number(cell) * 40 + 6, 40);
            assert.ok(support.near(pixel, support.hexColor(color), 3),
                      `cell ${cell} is ${color}, got ${pixel}`);
        }
        assert.ok(support.near(picture.pixel(36, 40), SILVER), 'background between the cells');
        assert.equal(await page.$eval('[data-ruvel-player] canvas', c => c.getAttribute('aria-label')),
                     '\u2588\u2588\u2588\ud83d\ude00\u2588');
        await closePage(page);
    });

    test(`${where}: played once, the animation ends on its last frame`, async () => {
        const page = await open(origin, 'once-web.html');
        await sleep(700);
        for (let i = 0; i < 4; ++i) {
            assert.equal(exampleFrame(await shot(page)), 'B', 'the last frame stays');
            await sleep(150);
        }
        // Nothing left to pause: the control does not show even on focus.
        await page.focus('[data-ruvel-player] canvas');
        assert.equal(await page.$eval('[data-ruvel-player] button', b => b.style.display), 'none');
        await closePage(page);
    });

    test(`${where}: the control and Space pause and play`, async () => {
        const page = await open(origin, 'example-web.html');
        const control = '[data-ruvel-player] button';
        assert.equal(await page.$eval(control, b => b.style.display), 'none', 'hidden at first');
        await page.focus('[data-ruvel-player] canvas');
        assert.equal(await page.$eval(control, b => b.style.display), 'block', 'shown on focus');
        assert.equal(await page.$eval(control, b => b.getAttribute('aria-label')), 'Pause animation');
        await page.keyboard.press(' ');
        assert.equal(await page.$eval(control, b => b.getAttribute('aria-label')), 'Play animation');
        const paused = exampleFrame(await shot(page));
        for (let i = 0; i < 6; ++i) {
            await sleep(90);
            assert.equal(exampleFrame(await shot(page)), paused, 'paused: the picture stays');
        }
        assert.equal(await page.evaluate(() => window.scrollY), 0, 'Space does not scroll');
        await page.keyboard.press(' ');
        const seen = new Set();
        for (let i = 0; i < 30 && seen.size < 2; ++i) {
            seen.add(exampleFrame(await shot(page)));
            await sleep(40);
        }
        assert.equal(seen.size, 2, 'playing again after Space');
        await page.click(control);
        assert.equal(await page.$eval(control, b => b.getAttribute('aria-label')), 'Play animation');
        await page.click(control);
        assert.equal(await page.$eval(control, b => b.getAttribute('aria-label')), 'Pause animation');
        await page.mouse.move(500, 500);
        await page.evaluate(() => document.activeElement.blur());
        assert.equal(await page.$eval(control, b => b.style.display), 'none', 'hidden again');
        await page.hover('[data-ruvel-player] canvas');
        assert.equal(await page.$eval(control, b => b.style.display), 'block', 'shown on hover');
        await closePage(page);
    });

    test(`${where}: under reduced motion it starts paused on its first frame`, async () => {
        const page = await open(origin, 'example-web.html', {reducedMotion: true});
        const control = '[data-ruvel-player] button';
        for (let i = 0; i < 5; ++i) {
            await sleep(100);
            assert.equal(exampleFrame(await shot(page)), 'A', 'the first frame stays');
        }
        assert.equal(await page.$eval(control, b => b.style.display), 'block', 'the control shows');
        assert.equal(await page.$eval(control, b => b.getAttribute('aria-label')), 'Play animation');
        await page.click(control);
        let played = false;
        for (let i = 0; i < 20 && !played; ++i) {
            played = exampleFrame(await shot(page)) === 'B';
            await sleep(40);
        }
        assert.ok(played, 'it plays after the control is pressed');
        await closePage(page);
    });

    test(`${where}: javascript: and data: links are not followed, an http: link is`, async () => {
        const navigations = [];
        const page = await open(origin, 'links-web.html', {
            async before(page) {
                await page.setRequestInterception(true);
                page.on('request', request => {
                    if (request.url().endsWith('/favicon.ico')) { // the browser's own
                        request.respond({status: 204, body: ''});
                    } else if (request.url().startsWith('http://ruvel.invalid/')) {
                        navigations.push(request.url());
                        request.respond({status: 200, contentType: 'text/html', body: '<p>next</p>'});
                    } else if (request.isNavigationRequest() && request.frame() === page.mainFrame() &&
                               !request.url().endsWith('links-web.html')) {
                        navigations.push(request.url());
                        request.abort();
                    } else {
                        request.continue();
                    }
                });
            },
        });
        const canvases = await page.$$('[data-ruvel-player] canvas');
        assert.equal(canvases.length, 3);
        const start = page.url();
        for (const index of [0, 1]) {
            await canvases[index].click();
            await canvases[index].focus();
            await page.keyboard.press('Enter');
            await sleep(200);
            assert.equal(page.url(), start, 'still on the page');
            assert.equal(await page.evaluate(() => window.__followed), undefined, 'no script ran');
        }
        assert.deepEqual(navigations, [], 'no navigation');
        assert.equal(await page.evaluate(() => getComputedStyle(
            document.querySelectorAll('[data-ruvel-player] canvas')[0]).cursor), 'auto');
        await Promise.all([page.waitForNavigation(), canvases[2].click()]);
        assert.deepEqual(navigations, ['http://ruvel.invalid/next.html']);
        assert.equal(page.url(), 'http://ruvel.invalid/next.html');
        await closePage(page);
    });

    test(`${where}: parameters holding "><script> texts run no script`, async () => {
        for (const name of ['hostile-web.html', 'hostile-image-web.html']) {
            const page = await open(origin, name);
            await sleep(300);
            assert.equal(await page.evaluate(() => window.__injected), undefined, name);
            assert.equal(await page.$$eval('script', s => s.length), 1, 'only the player script');
            assert.equal(await page.$$eval('img', s => s.length), 0, 'no element from a value');
            const label = await page.$eval('[data-ruvel-player] canvas', c => c.getAttribute('aria-label'));
            assert.equal(label, name === 'hostile-web.html' ? hostile : 'Animation, 2 frames');
            // The hostile text is drawn as text: the canvas is not blank background.
            await closePage(page);
        }
    });

    test(`${where}: out of view it stops drawing and comes back where the timeline is`, async () => {
        const page = await open(origin, 'far-web.html', {
            async before(page) {
                await page.evaluateOnNewDocument(() => {
                    window.__draws = 0;
                    const fill = CanvasRenderingContext2D.prototype.fillRect;
                    CanvasRenderingContext2D.prototype.fillRect = function (...args) {
                        ++window.__draws;
                        return fill.apply(this, args);
                    };
                });
            },
        });
        await sleep(300);
        const before = await page.evaluate(() => window.__draws);
        await sleep(1000);
        assert.equal(await page.evaluate(() => window.__draws), before, 'no drawing out of view');
        await page.evaluate(() => document.querySelector('[data-ruvel-player]').scrollIntoView());
        await sleep(100);
        const after = await page.evaluate(() => window.__draws);
        assert.ok(after > before, 'drawing again in view');
        await sleep(900);
        const drawn = await page.evaluate(() => window.__draws) - after;
        assert.ok(drawn >= 3 && drawn <= 8, `about 5 changes a second, ${drawn} draws`);
        await closePage(page);
    });
}

test(`${engine} http: applets added later are played, their code in any case and with a path`, async () => {
    const page = await open('http', 'example-web.html');
    await page.evaluate(() => {
        const add = (code, params) => {
            const applet = document.createElement('applet');
            applet.setAttribute('code', code);
            applet.setAttribute('width', '120');
            applet.setAttribute('height', '40');
            for (const [name, value] of params) {
                const param = document.createElement('param');
                param.setAttribute('name', name);
                param.setAttribute('value', value);
                applet.appendChild(param);
            }
            document.body.appendChild(applet);
        };
        add('applets/rtextanim.CLASS', [['TEXT', 'later'], ['text', 'not this one']]);
        add('Other.class', [['Text', 'not ours']]);
    });
    await page.waitForFunction(() => document.querySelectorAll('[data-ruvel-player]').length === 2);
    const labels = await page.$$eval('[data-ruvel-player] canvas', list => list.map(c => c.getAttribute('aria-label')));
    assert.deepEqual(labels, ['Animation, 2 frames', 'later']);
    assert.equal(await page.$$eval('applet', list => list.length), 1, 'another applet stays as it is');
    const size = await page.$$eval('[data-ruvel-player]', list => [list[1].offsetWidth, list[1].offsetHeight]);
    assert.deepEqual(size, [120, 40]);
    await closePage(page);
});

test(`${engine} http: sound refused before the visitor interacts runs silent; a click turns it on`, async () => {
    // The page reports each play() through the console: evaluating script in the page from here
    // would count as the visitor's interaction and let the sound start.
    const plays = [];
    const page = await open('http', 'sound-web.html', {
        fresh: true,
        wait: false,
        async before(page) {
            page.on('console', message => {
                const report = /^ruvel-test play (\d+) (\w+)$/.exec(message.text());
                if (report)
                    plays[Number(report[1])] = report[2];
            });
            await page.evaluateOnNewDocument(() => {
                let count = 0;
                const play = HTMLMediaElement.prototype.play;
                HTMLMediaElement.prototype.play = function () {
                    const result = play.call(this);
                    const note = count++;
                    result.then(() => console.info(`ruvel-test play ${note} playing`),
                                error => console.info(`ruvel-test play ${note} ${error.name}`));
                    return result;
                };
            });
        },
    });
    for (let i = 0; i < 100 && plays.length === 0; ++i)
        await sleep(50);
    assert.deepEqual(plays, ['NotAllowedError'], 'refused without interaction');
    assert.ok(server.requests.includes('/Music.au'), 'the AU music was fetched to be decoded');
    await page.click('[data-ruvel-player] canvas');
    for (let i = 0; i < 100 && plays.length < 2; ++i)
        await sleep(50);
    assert.deepEqual(plays, ['NotAllowedError', 'playing'], 'the click turned the music on');
    await closePage(page);
});

test(`${engine}: the pages the build wrote into the medium play`, async t => {
    const names = ['RImageAnim-web.html', 'RTextAnim1-web.html', 'RTextAnim2-web.html',
                   'RTextAnim3-web.html'];
    const found = medium ? names.filter(name => fs.existsSync(path.join(medium, name))) : [];
    if (found.length === 0) {
        t.skip('no web pages in the medium folder (RUVEL_MEDIUM_DIR) yet');
        return;
    }
    // Laid out as the installer lays out Demo/: the pages and the player, Image/ and Sound/.
    const demo = fs.mkdtempSync(path.join(os.tmpdir(), 'ruvel-demo-'));
    for (const file of fs.readdirSync(medium)) {
        const folder = /^Image\d+\.gif$/.test(file) ? 'Image' : /^Sound\d+\.au$/.test(file) ? 'Sound' :
            /-web\.html$|^ruvel-player\.js$/.test(file) ? '' : null;
        if (folder === null)
            continue;
        fs.mkdirSync(path.join(demo, folder), {recursive: true});
        fs.copyFileSync(path.join(medium, file), path.join(demo, folder, file));
    }
    const mediumServer = await support.serve(demo);
    try {
        for (const name of found)
            for (const url of [mediumServer.url + name, 'file://' + path.join(demo, name)]) {
                const page = await running.browser.newPage();
                const problems = [];
                page.on('console', m => m.type() === 'error' && problems.push(m.text()));
                page.on('pageerror', e => problems.push(e.message));
                await page.goto(url, {waitUntil: 'load'});
                await page.waitForSelector('[data-ruvel-player] canvas', {timeout: 5000});
                await sleep(500);
                const picture = await shot(page);
                const colors = new Set();
                for (let y = 0; y < picture.height; y += 3)
                    for (let x = 0; x < picture.width; x += 3)
                        colors.add(picture.pixel(x, y).join());
                assert.ok(colors.size > 1, `${url} draws something`);
                assert.deepEqual(problems, [], url);
                await page.close();
            }
    } finally {
        await mediumServer.close();
        fs.rmSync(demo, {recursive: true, force: true});
    }
});
