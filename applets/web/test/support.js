// What the browser tests and the benchmark share: finding and starting Chromium, a small HTTP
// server, web pages in the page build's format, test images, and reading screenshot pixels.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const PLAYER = path.join(__dirname, '..', 'ruvel-player.js');

function loadPuppeteer() {
    try {
        return require('puppeteer-core');
    } catch (e) {
        throw new Error('puppeteer-core is not installed in applets/web/node_modules: run ' +
                        'tools/setup.sh (it runs npm ci in applets/web) and try again');
    }
}

/** A program from an environment setting, else the first of the given names on PATH. */
function findProgram(setting, names, what) {
    const set = process.env[setting];
    if (set) {
        if (!fs.existsSync(set))
            throw new Error(`${setting} names ${set}, which does not exist`);
        return set;
    }
    for (const dir of (process.env.PATH || '').split(path.delimiter))
        for (const name of names)
            if (dir && fs.existsSync(path.join(dir, name)))
                return path.join(dir, name);
    throw new Error(`${what} was not found on PATH as ${names.join(' or ')}: install it ` +
                    `(tools/setup.sh) or set ${setting} to the browser program`);
}

function findChromium() {
    return findProgram('RUVEL_CHROMIUM', ['chromium', 'chromium-browser', 'google-chrome'],
                       'Debian\'s chromium');
}

function findFirefox() {
    return findProgram('RUVEL_FIREFOX', ['firefox-esr', 'firefox'], 'Debian\'s firefox-esr');
}

/**
 * A headless browser with a fresh profile; nothing is downloaded. engine is 'chromium' or
 * 'firefox'; the options say whether sound needs the visitor's interaction first, as browsers
 * set up for people have it, and whether the system asks for reduced motion. Returns {browser,
 * engine, close}.
 */
async function launchBrowser(engine = 'chromium', {soundNeedsInteraction = false, reducedMotion = false} = {}) {
    const puppeteer = loadPuppeteer();
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), `ruvel-${engine}-`));
    let browser;
    if (engine === 'firefox') {
        browser = await puppeteer.launch({
            browser: 'firefox', executablePath: findFirefox(), headless: true, userDataDir: profile,
            extraPrefsFirefox: Object.assign(soundNeedsInteraction ? {'media.autoplay.default': 1} : {},
                                             reducedMotion ? {'ui.prefersReducedMotion': 1} : {}),
        });
    } else {
        const args = [
            '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile,
        ];
        if (soundNeedsInteraction)
            args.push('--autoplay-policy=document-user-activation-required');
        if (reducedMotion)
            args.push('--force-prefers-reduced-motion');
        // Chromium refuses to start as root with its sandbox; users are not root.
        if (process.getuid && process.getuid() === 0)
            args.push('--no-sandbox');
        browser = await puppeteer.launch({executablePath: findChromium(), headless: false, args});
    }
    return {
        browser,
        engine,
        async close() {
            await browser.close();
            fs.rmSync(profile, {recursive: true, force: true});
        },
    };
}

/** A value as the page build escapes it: &amp; &lt; &gt; &quot;, non-ASCII as &#N;. */
function escapeValue(value) {
    return Array.from(value, c => {
        const code = c.codePointAt(0);
        if (c === '&') return '&amp;';
        if (c === '<') return '&lt;';
        if (c === '>') return '&gt;';
        if (c === '"') return '&quot;';
        return code > 127 ? `&#${code};` : c;
    }).join('');
}

/** An unquoted width or height as the page build writes it: blanks and quote marks as &#N;. */
function escapeUnquoted(value) {
    return Array.from(value, c => {
        const code = c.codePointAt(0);
        if (c === '&') return '&amp;';
        return code > 127 || ' "\'=<>`'.includes(c) || code < 32 ? `&#${code};` : c;
    }).join('');
}

/**
 * The applet element as the page build writes it: kind 'image' or 'text', params as [name,
 * value] in page order; options width, height, align, hspace, vspace (as the page has them).
 */
function appletElement(kind, params, options = {}) {
    const name = kind === 'image' ? 'RImageAnim' : 'RTextAnim';
    const lines = [
        `<applet code=${name}.class id=${name}`,
        `width = ${options.width || 150} height = ${options.height || 100}`,
        `align = "${options.align || 'top'}" hspace = "${options.hspace || 0}" vspace = "${options.vspace || 0}">`,
    ];
    for (const [key, value] of params)
        lines.push(`<Param name = "${escapeValue(key)}" Value = "${escapeValue(value)}">`);
    lines.push('</applet>');
    return lines;
}

/**
 * A web page exactly as the page build writes it (CR LF, ASCII) around one applet element, or
 * several (applets: a list of appletElement results); options also title and style.
 */
function webPage(kind, params, options = {}, applets = [appletElement(kind, params, options)]) {
    const title = options.title || (kind === 'image' ? 'Image animation' : 'Text animation');
    const lines = [
        '<!DOCTYPE html>',
        '<html lang="en">',
        '<head>',
        '<meta charset="utf-8">',
        '<meta name="viewport" content="width=device-width, initial-scale=1">',
        `<title>${escapeValue(title)}</title>`,
    ];
    if (options.style)
        lines.push(`<style>body { ${options.style} }</style>`);
    lines.push('<script src="ruvel-player.js" defer></script>', '</head>', '<body>');
    for (const applet of applets)
        lines.push(...applet);
    lines.push('</body>', '</html>', '');
    return lines.join('\r\n');
}

/** A GIF of one colour: each pixel code follows a clear code, so codes stay 3 bits wide. */
function solidGif(width, height, [red, green, blue]) {
    const codes = [];
    for (let i = 0; i < width * height; ++i)
        codes.push(4, 0);
    codes.push(5);
    const bytes = [];
    let bits = 0, count = 0;
    for (const code of codes) {
        bits |= code << count;
        count += 3;
        while (count >= 8) {
            bytes.push(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        bytes.push(bits & 0xFF);
    const blocks = [];
    for (let i = 0; i < bytes.length; i += 255) {
        const block = bytes.slice(i, i + 255);
        blocks.push(block.length, ...block);
    }
    const word = n => [n & 0xFF, n >> 8];
    return Buffer.from([
        ...Buffer.from('GIF89a'), ...word(width), ...word(height), 0x80, 0, 0,
        red, green, blue, 0, 0, 0,
        0x2C, 0, 0, 0, 0, ...word(width), ...word(height), 0,
        2, ...blocks, 0, 0x3B,
    ]);
}

/** A JPEG of one colour, encoded by the browser itself. */
async function solidJpeg(browser, width, height, color) {
    const page = await browser.newPage();
    const data = await page.evaluate((w, h, c) => {
        const canvas = document.createElement('canvas');
        canvas.width = w;
        canvas.height = h;
        const context = canvas.getContext('2d');
        context.fillStyle = c;
        context.fillRect(0, 0, w, h);
        return canvas.toDataURL('image/jpeg', 1);
    }, width, height, color);
    await page.close();
    return Buffer.from(data.split(',')[1], 'base64');
}

/** A PNG (8 bits, RGB or RGBA, as Chromium writes screenshots) as {width, height, pixel(x, y)}. */
function decodePng(buffer) {
    let at = 8, width = 0, height = 0, type = 0;
    const data = [];
    while (at < buffer.length) {
        const length = buffer.readUInt32BE(at);
        const kind = buffer.toString('ascii', at + 4, at + 8);
        const body = buffer.subarray(at + 8, at + 8 + length);
        if (kind === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            type = body[9];
            if (body[8] !== 8 || (type !== 2 && type !== 6) || body[12] !== 0)
                throw new Error('unexpected PNG format');
        } else if (kind === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const channels = type === 6 ? 4 : 3;
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        for (let x = 0; x < stride; ++x) {
            const value = raw[y * (stride + 1) + 1 + x];
            const left = x >= channels ? pixels[y * stride + x - channels] : 0;
            const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
            const corner = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
            let predicted = 0;
            if (filter === 1) predicted = left;
            else if (filter === 2) predicted = up;
            else if (filter === 3) predicted = (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - corner;
                const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
                predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
            }
            pixels[y * stride + x] = (value + predicted) & 0xFF;
        }
    }
    return {
        width, height,
        pixel(x, y) {
            const i = y * stride + x * channels;
            return [pixels[i], pixels[i + 1], pixels[i + 2]];
        },
    };
}

/** Whether two colours are alike within a tolerance per channel. */
function near(actual, expected, tolerance = 8) {
    return actual.every((value, i) => Math.abs(value - expected[i]) <= tolerance);
}

function hexColor(text) {
    const n = parseInt(text, 16);
    return [n >> 16, (n >> 8) & 0xFF, n & 0xFF];
}

/**
 * Serves a folder on 127.0.0.1 at a free port. hook(request, response) may answer a request
 * itself by returning true. Returns {url, requests, close}.
 */
function serve(root, hook) {
    const types = {'.html': 'text/html', '.js': 'text/javascript', '.gif': 'image/gif',
                   '.jpg': 'image/jpeg', '.au': 'audio/basic', '.wav': 'audio/wav'};
    const requests = [];
    const server = http.createServer((request, response) => {
        requests.push(request.url);
        if (hook && hook(request, response))
            return;
        if (request.url === '/favicon.ico') { // asked for by the browser, not the page
            response.writeHead(204);
            response.end();
            return;
        }
        const file = path.join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname));
        if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end();
            return;
        }
        // No charset: the pages are ASCII and must read the same whatever a server declares.
        response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
        fs.createReadStream(file).pipe(response);
    });
    return new Promise(done => {
        server.listen(0, '127.0.0.1', () => done({
            url: `http://127.0.0.1:${server.address().port}/`,
            requests,
            close: () => new Promise(closed => server.close(closed)),
        }));
    });
}

module.exports = {
    PLAYER, launchBrowser, findChromium, findFirefox, webPage, appletElement, escapeValue, escapeUnquoted, solidGif, solidJpeg, decodePng,
    near, hexColor, serve,
};
