/*
 * ruvel-player.js: plays the animations of Ruvel's pages in browsers that no longer run applets.
 *
 * Load it from a page (<script src="ruvel-player.js" defer></script>). It finds every applet
 * element whose code is RImageAnim.class or RTextAnim.class, reads its parameters and puts in its
 * place a canvas of the same size and placement that plays the animation as the applet does.
 * Applets added to the page later are found too. Options, all optional, are read from
 * window.RuvelPlayer.config when the script starts:
 *   sound: false        never play sounds or music
 *   startPaused: true   every animation starts paused on its first picture
 *
 * The first part of this file is the animations' logic on plain values, a copy of the static
 * methods of RImageAnim.java and RTextAnim.java; the behaviour table in applets/behaviour/ checks
 * that both agree. In Node the file exports that logic and does nothing else.
 */
(function (root) {
    'use strict';

    // Parameters

    const CONTINUOUS = 0, TIMES = 1, SECONDS = 2;
    const MARQUEE = 0, BOUNCE_HORIZONTAL = 1, BOUNCE_VERTICAL = 2, BOUNCE_BOTH = 3;
    const NO_MODEL = 0, RAINBOW = 1, COLOR_CYCLE = 2, FLOWING_RAINBOW = 3;
    const STEP = 4;
    const DEFAULT_DELAY = 100;
    const MIN_DELAY = 10;
    const MAX_FRAMES = 1000;
    const SILVER = 12632256;
    const MAX_COLOR_VALUE = 0xFFFFFF;
    const INT_MAX = 2147483647, INT_MIN = -2147483648;

    /**
     * A parameter lookup from [name, value] pairs in page order: names without regard to case,
     * the first of two equal names counts. The lookup gives null for a missing name.
     */
    function parameters(pairs) {
        const values = new Map();
        for (const [name, value] of pairs) {
            const key = String(name).toLowerCase();
            if (!values.has(key))
                values.set(key, String(value));
        }
        return name => {
            const key = name.toLowerCase();
            return values.has(key) ? values.get(key) : null;
        };
    }

    /** Java's String.trim: blanks and control characters at both ends. */
    function trim(text) {
        return text.replace(/^[\u0000-\u0020]+|[\u0000-\u0020]+$/g, '');
    }

    /** An integer parameter; missing, malformed or out of range gives def. */
    function readInt(params, name, def, min, max) {
        const text = params(name);
        if (text === null)
            return def;
        const digits = trim(text);
        if (!/^[+-]?[0-9]+$/.test(digits))
            return def;
        const value = Number(digits);
        return value < min || value > max ? def : value + 0;
    }

    /** A text parameter, or null when it is missing or empty. */
    function readText(params, name) {
        const text = params(name);
        return text === null || text === '' ? null : text;
    }

    /** The page's colour value (red + 256 * green + 65536 * blue) as an RGB number. */
    function colorValueToRgb(value) {
        return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
    }

    function readBackColor(params) {
        return colorValueToRgb(readInt(params, 'ABackColor', SILVER, 0, MAX_COLOR_VALUE));
    }

    /** [kind, amount]: ADurationT n >= 1 times, else ADurationS s >= 0 seconds, else forever. */
    function readDuration(params) {
        const times = readInt(params, 'ADurationT', 0, 1, INT_MAX);
        if (times >= 1)
            return [TIMES, times];
        const seconds = readInt(params, 'ADurationS', -1, 0, INT_MAX);
        if (seconds >= 0)
            return [SECONDS, seconds];
        return [CONTINUOUS, 0];
    }

    /** Tabs and line breaks inside a reference dropped, blanks at its ends trimmed. */
    function clean(reference) {
        return trim(reference.replace(/[\t\n\r]/g, ''));
    }

    function hasScheme(reference) {
        return /^[A-Za-z][A-Za-z0-9+.-]*:/.test(reference);
    }

    /**
     * A reference from the page resolved against its address. The editor writes references with
     * a backslash (Image\Image1.gif); without a scheme of its own, a backslash is a separator.
     * Gives null for a reference that is no address.
     */
    function resolve(base, reference) {
        const cleaned = clean(reference);
        try {
            return new URL(hasScheme(cleaned) ? cleaned : cleaned.replace(/\\/g, '/'), base).href;
        } catch (e) {
            return null;
        }
    }

    /**
     * Where a click goes, or null when the link is not followed: only http, https and mailto
     * links and links relative to the page are; javascript:, data: and the like never.
     */
    function linkTarget(base, link) {
        if (link === null)
            return null;
        const target = resolve(base, link);
        if (target === null)
            return null;
        const scheme = new URL(target).protocol;
        const web = scheme === 'http:' || scheme === 'https:' || scheme === 'mailto:';
        const relative = !hasScheme(clean(link)) && scheme === new URL(base).protocol;
        return web || relative ? target : null;
    }

    // Image animation

    function readFrameCount(params) {
        const total = readInt(params, 'TotalImages', -1, 0, MAX_FRAMES);
        if (total >= 0)
            return total;
        let count = 0;
        while (count < MAX_FRAMES && readText(params, 'Image' + (count + 1)) !== null)
            ++count;
        return count;
    }

    /** Everything RImageAnim reads from its parameters. */
    function readImageAnimation(params) {
        const frames = [];
        const count = readFrameCount(params);
        for (let n = 1; n <= count; ++n)
            frames.push({
                image: readText(params, 'Image' + n),
                sound: readText(params, 'Sound' + n),
                delay: Math.max(MIN_DELAY, readInt(params, 'Delay' + n, DEFAULT_DELAY, 0, INT_MAX)),
                x: readInt(params, 'XPos' + n, 0, INT_MIN, INT_MAX),
                y: readInt(params, 'YPos' + n, 0, INT_MIN, INT_MAX),
            });
        return {
            frames: frames,
            delays: frames.map(frame => frame.delay),
            duration: readDuration(params),
            back: readBackColor(params),
            link: readText(params, 'Link'),
        };
    }

    function cycleLength(delays) {
        return delays.reduce((sum, delay) => sum + delay, 0);
    }

    /** Milliseconds after which the animation stands still, or -1 when it loops forever. */
    function stopTime(delays, kind, amount) {
        if (kind === TIMES)
            return amount * cycleLength(delays);
        if (kind === SECONDS)
            return amount * 1000;
        return -1;
    }

    /**
     * Which showing of a frame is on screen at a time (cycle * frames + frame). Once stopped it
     * keeps the frame shown just before the stop. delays must not be empty.
     */
    function showingAt(delays, kind, amount, elapsed) {
        const stop = stopTime(delays, kind, amount);
        if (stop >= 0 && elapsed >= stop)
            elapsed = stop - 1;
        if (elapsed < 0)
            return 0;
        const cycle = cycleLength(delays);
        let into = elapsed % cycle;
        let frame = 0;
        while (into >= delays[frame])
            into -= delays[frame++];
        return Math.floor(elapsed / cycle) * delays.length + frame;
    }

    /** The next time after elapsed at which the picture may change, or -1 once it has stopped. */
    function nextChange(delays, kind, amount, elapsed) {
        const stop = stopTime(delays, kind, amount);
        if (stop >= 0 && elapsed >= stop)
            return -1;
        const cycle = cycleLength(delays);
        let end = Math.floor(Math.max(0, elapsed) / cycle) * cycle;
        for (let frame = 0; end <= elapsed; ++frame)
            end += delays[frame];
        return stop >= 0 ? Math.min(end, stop) : end;
    }

    /** What an image animation shows at a time: {showing, frame (from 0), next (-1: stopped)}. */
    function imageAt(animation, elapsed) {
        const [kind, amount] = animation.duration;
        const delays = animation.delays;
        const showing = showingAt(delays, kind, amount, elapsed);
        return {
            showing: showing,
            frame: showing % delays.length,
            next: nextChange(delays, kind, amount, elapsed),
        };
    }

    // Text animation

    const segmenter = typeof Intl !== 'undefined' && Intl.Segmenter ?
        new Intl.Segmenter(undefined, {granularity: 'grapheme'}) : null;

    /**
     * The text as the characters a reader sees (graphemes): an emoji sequence, a letter with its
     * accents or a flag is one character, drawn in one cell. Without Intl.Segmenter, code points.
     */
    function characters(text) {
        if (segmenter)
            return Array.from(segmenter.segment(text), part => part.segment);
        return Array.from(text);
    }

    function isOne(flag) {
        return flag !== null && trim(flag) === '1';
    }

    /** ETH "1" bounces vertically, ETV "1" horizontally; with neither the text scrolls. */
    function readMotion(params) {
        const vertical = isOne(params('ETH'));
        const horizontal = isOne(params('ETV'));
        if (vertical && horizontal)
            return BOUNCE_BOTH;
        if (vertical)
            return BOUNCE_VERTICAL;
        return horizontal ? BOUNCE_HORIZONTAL : MARQUEE;
    }

    /** {name, size, style}: style 0 plain, 1 bold, 2 italic. */
    function readFont(params) {
        const name = readText(params, 'FontName');
        return {
            name: name === null || trim(name) === '' ? 'SansSerif' : trim(name),
            size: readInt(params, 'FontSize', 12, 1, 1000),
            style: readInt(params, 'FontStyle', 0, 0, 2),
        };
    }

    /** Everything RTextAnim reads from its parameters. */
    function readTextAnimation(params) {
        const text = readText(params, 'Text');
        return {
            text: text === null ? '' : text,
            characters: characters(text === null ? '' : text),
            font: readFont(params),
            charWidth: readInt(params, 'CharWidth', 10, 0, 1000),
            fontRgb: colorValueToRgb(readInt(params, 'FontColor', 0, 0, MAX_COLOR_VALUE)),
            colorModel: readInt(params, 'FontColorModel', NO_MODEL, RAINBOW, FLOWING_RAINBOW),
            delay: Math.max(MIN_DELAY, readInt(params, 'Delay', DEFAULT_DELAY, 0, INT_MAX)),
            motion: readMotion(params),
            duration: readDuration(params),
            back: readBackColor(params),
            link: readText(params, 'Link'),
            music: readText(params, 'Music'),
        };
    }

    function floorMod(value, divisor) {
        return ((value % divisor) + divisor) % divisor;
    }

    /**
     * The colour of character index (of count) at a step, as RGB, exactly as
     * RTextAnim.characterColor: 1 each character its own hue along the text; 2 the whole text one
     * hue, 10 degrees further each step; 3 neighbours 30 degrees apart, moving 15 degrees a step.
     */
    function characterColor(model, fontRgb, index, count, step) {
        switch (model) {
        case RAINBOW:
            return hueToRgb(count <= 0 ? 0 : Math.floor(360 * index / count));
        case COLOR_CYCLE:
            return hueToRgb(10 * step);
        case FLOWING_RAINBOW:
            return hueToRgb(30 * index - 15 * step);
        default:
            return fontRgb;
        }
    }

    /** A hue in whole degrees (taken modulo 360) at full saturation and brightness, as RGB. */
    function hueToRgb(degrees) {
        const hue = floorMod(degrees, 360);
        const rising = Math.floor((255 * (hue % 60) + 30) / 60);
        const falling = 255 - rising;
        const rgb = (red, green, blue) => (red << 16) | (green << 8) | blue;
        switch (Math.floor(hue / 60)) {
        case 0: return rgb(255, rising, 0);
        case 1: return rgb(falling, 255, 0);
        case 2: return rgb(0, 255, rising);
        case 3: return rgb(0, falling, 255);
        case 4: return rgb(rising, 0, 255);
        default: return rgb(255, 0, falling);
        }
    }

    /** Steps the text needs to cover a distance (at least 1). */
    function stepsFor(distance) {
        return distance <= 0 ? 1 : Math.floor((distance + STEP - 1) / STEP);
    }

    /** A position bouncing between 0 and span (negative when the text is the larger). */
    function bounce(step, span) {
        const range = Math.abs(span);
        if (range === 0)
            return 0;
        const travelled = floorMod(step, stepsFor(2 * range)) * STEP;
        const offset = travelled <= range ? travelled : 2 * range - travelled;
        return span >= 0 ? offset : 0 - offset;
    }

    /** Scrolling text: from the left edge out to the left, in again from the right edge. */
    function marquee(step, appletWidth, textWidth) {
        const round = appletWidth + textWidth;
        if (round <= 0)
            return 0;
        const travelled = floorMod(step, stepsFor(round)) * STEP;
        return travelled < textWidth ? 0 - travelled : round - travelled;
    }

    function centred(length, textLength) {
        return Math.floor((length - textLength) / 2);
    }

    function textX(motion, step, appletWidth, textWidth) {
        switch (motion) {
        case BOUNCE_HORIZONTAL:
        case BOUNCE_BOTH:
            return bounce(step, appletWidth - textWidth);
        case BOUNCE_VERTICAL:
            return centred(appletWidth, textWidth);
        default:
            return marquee(step, appletWidth, textWidth);
        }
    }

    function textY(motion, step, appletHeight, textHeight) {
        if (motion === BOUNCE_VERTICAL || motion === BOUNCE_BOTH)
            return bounce(step, appletHeight - textHeight);
        return centred(appletHeight, textHeight);
    }

    /** Steps in one pass, the unit of ADurationT; after whole passes the text is at its start. */
    function passSteps(motion, appletWidth, appletHeight, textWidth, textHeight) {
        const across = 2 * Math.abs(appletWidth - textWidth);
        const down = 2 * Math.abs(appletHeight - textHeight);
        switch (motion) {
        case BOUNCE_HORIZONTAL: return stepsFor(across);
        case BOUNCE_VERTICAL: return stepsFor(down);
        case BOUNCE_BOTH: return stepsFor(across > 0 ? across : down);
        default: return stepsFor(appletWidth + textWidth);
        }
    }

    function stepAt(kind, amount, delay, pass, elapsed) {
        const step = Math.floor(Math.max(0, elapsed) / delay);
        if (kind === TIMES)
            return Math.min(step, amount * pass);
        if (kind === SECONDS)
            return Math.min(step, amount === 0 ? 0 : Math.floor((amount * 1000 - 1) / delay));
        return step;
    }

    function finishedAt(kind, amount, delay, pass, elapsed) {
        if (kind === TIMES)
            return Math.floor(elapsed / delay) >= amount * pass;
        if (kind === SECONDS)
            return elapsed >= amount * 1000;
        return false;
    }

    /**
     * What a text animation shows at a time in an applet of width x height whose font is
     * textHeight high (ascent plus descent): {step, x, y (the text box's top left), stopped}.
     */
    function textAt(animation, width, height, textHeight, elapsed) {
        const [kind, amount] = animation.duration;
        const textWidth = animation.characters.length * animation.charWidth;
        const pass = passSteps(animation.motion, width, height, textWidth, textHeight);
        const step = stepAt(kind, amount, animation.delay, pass, elapsed);
        return {
            step: step,
            x: textX(animation.motion, step, width, textWidth),
            y: textY(animation.motion, step, height, textHeight),
            stopped: finishedAt(kind, amount, animation.delay, pass, elapsed),
            passSteps: pass,
        };
    }

    const logic = {
        CONTINUOUS, TIMES, SECONDS, MARQUEE, BOUNCE_HORIZONTAL, BOUNCE_VERTICAL, BOUNCE_BOTH,
        parameters, readInt, readText, readBackColor, readDuration, resolve, linkTarget,
        readImageAnimation, showingAt, nextChange, imageAt,
        characters, readFont, readTextAnimation, characterColor, hueToRgb, textAt,
    };

    if (typeof module !== 'undefined' && module.exports)
        module.exports = logic;
    if (typeof document === 'undefined' || typeof window === 'undefined')
        return;

    // In the page

    const api = root.RuvelPlayer || {};
    if (api.running)
        return; // loaded twice
    api.running = true;
    api.logic = logic;
    root.RuvelPlayer = api;
    const config = Object.assign({sound: true, startPaused: false}, api.config || {});

    const APPLET_CODE = /(?:^|[\/\\])(RImageAnim|RTextAnim)(?:\.class)?$/i;
    /** The largest canvas side drawn at full resolution; larger applets are scaled. */
    const MAX_CANVAS = 8192;
    /** setTimeout takes at most 2^31 - 1 ms; longer waits wake up and wait again. */
    const MAX_WAIT = 1 << 30;

    function cssColor(rgb) {
        return '#' + (0x1000000 + rgb).toString(16).slice(1);
    }

    /** A size attribute as the viewer reads it: a whole number of at least min, else def. */
    function sizeAttribute(element, name, def, min) {
        const text = element.getAttribute(name);
        if (text === null || !/^[+-]?[0-9]+$/.test(trim(text)))
            return def;
        const value = Number(trim(text));
        return value < min || value > 100000 ? def : value;
    }

    function appletParameters(applet) {
        const pairs = [];
        for (const param of applet.querySelectorAll('param')) {
            if (param.closest('applet') !== applet)
                continue;
            const name = param.getAttribute('name');
            const value = param.getAttribute('value');
            if (name !== null && value !== null)
                pairs.push([name, value]);
        }
        return parameters(pairs);
    }

    /** Placement of the applet's align attribute as CSS: float or vertical-align. */
    function placement(align) {
        switch (trim(align || '').toLowerCase()) {
        case 'left': return {cssFloat: 'left'};
        case 'right': return {cssFloat: 'right'};
        case 'top': return {verticalAlign: 'top'};
        case 'texttop': return {verticalAlign: 'text-top'};
        case 'middle': case 'absmiddle': case 'center': return {verticalAlign: 'middle'};
        case 'absbottom': return {verticalAlign: 'bottom'};
        default: return {verticalAlign: 'baseline'};
        }
    }

    /** The CSS font of a text animation; Java's logical font names map to CSS families. */
    function cssFont(font) {
        const generic = {
            sansserif: 'sans-serif', dialog: 'sans-serif', serif: 'serif',
            monospaced: 'monospace', dialoginput: 'monospace',
        }[font.name.toLowerCase()];
        const quoted = '"' + font.name.replace(/[\\"]/g, '\\$&')
            .replace(/[\u0000-\u001f\u007f]/g, c => '\\' + c.charCodeAt(0).toString(16) + ' ') + '"';
        const style = ['', 'bold ', 'italic '][font.style];
        return style + font.size + 'px ' + (generic || quoted + ', sans-serif');
    }

    function supportsAu() {
        return document.createElement('audio').canPlayType('audio/basic') !== '';
    }

    /**
     * An AU file (Sun audio: 8-bit mu-law or A-law, 8- or 16-bit linear PCM) as a WAV blob, for
     * browsers that play no AU; null when the bytes are no AU file they could play.
     */
    function auToWav(buffer) {
        const data = new DataView(buffer);
        if (buffer.byteLength < 24 || data.getUint32(0) !== 0x2e736e64)
            return null;
        const offset = data.getUint32(4), encoding = data.getUint32(12);
        const rate = data.getUint32(16), channels = data.getUint32(20);
        let size = data.getUint32(8);
        if (size === 0xFFFFFFFF || offset + size > buffer.byteLength)
            size = Math.max(0, buffer.byteLength - offset);
        const width = {1: 1, 2: 1, 3: 2, 27: 1}[encoding];
        if (!width || channels < 1 || channels > 8 || rate < 1 || rate > 384000)
            return null;
        const count = Math.floor(size / width);
        const wav = new DataView(new ArrayBuffer(44 + 2 * count));
        const text = (at, word) => {
            for (let i = 0; i < word.length; ++i)
                wav.setUint8(at + i, word.charCodeAt(i));
        };
        text(0, 'RIFF');
        wav.setUint32(4, 36 + 2 * count, true);
        text(8, 'WAVEfmt ');
        wav.setUint32(16, 16, true);
        wav.setUint16(20, 1, true);
        wav.setUint16(22, channels, true);
        wav.setUint32(24, rate, true);
        wav.setUint32(28, rate * channels * 2, true);
        wav.setUint16(32, channels * 2, true);
        wav.setUint16(34, 16, true);
        text(36, 'data');
        wav.setUint32(40, 2 * count, true);
        for (let i = 0; i < count; ++i) {
            let sample;
            if (encoding === 3) {
                sample = data.getInt16(offset + 2 * i);
            } else if (encoding === 2) {
                sample = data.getInt8(offset + i) << 8;
            } else if (encoding === 1) {
                const u = ~data.getUint8(offset + i) & 0xFF;
                const magnitude = ((((u & 0x0F) << 3) + 0x84) << ((u >> 4) & 7)) - 0x84;
                sample = u & 0x80 ? -magnitude : magnitude;
            } else {
                const a = data.getUint8(offset + i) ^ 0x55;
                const segment = (a & 0x70) >> 4;
                let magnitude = ((a & 0x0F) << 4) + 8;
                if (segment > 0)
                    magnitude = (magnitude + 0x100) << (segment - 1);
                sample = a & 0x80 ? magnitude : -magnitude;
            }
            wav.setInt16(44 + 2 * i, sample, true);
        }
        return new Blob([wav.buffer], {type: 'audio/wav'});
    }

    const soundSources = new Map();

    /** A playable address for a sound (AU decoded where needed), or null; each file once. */
    function soundSource(url) {
        if (!soundSources.has(url))
            soundSources.set(url, loadSoundSource(url));
        return soundSources.get(url);
    }

    async function loadSoundSource(url) {
        const au = /\.(au|snd)$/i.test(new URL(url).pathname);
        if (!au || supportsAu())
            return url;
        // Pages opened from files cannot read files (and the attempt logs an error): silent.
        if (new URL(url).protocol === 'file:' || typeof fetch !== 'function')
            return null;
        try {
            const response = await fetch(url);
            if (!response.ok)
                return null;
            const wav = auToWav(await response.arrayBuffer());
            return wav ? URL.createObjectURL(wav) : null;
        } catch (e) {
            return null;
        }
    }

    function loadImage(url) {
        return new Promise(done => {
            if (url === null)
                return done(null);
            const image = new Image();
            image.onload = () => done(image);
            image.onerror = () => done(null);
            image.src = url;
        });
    }

    /**
     * One animation in place of its applet: a wrapper of the applet's size and placement with the
     * canvas (focusable, role img) and the pause/play control. Time is measured from one clock;
     * the picture is drawn only when it changes, and not at all while out of view.
     */
    class Player {
        constructor(applet, kind) {
            const params = appletParameters(applet);
            this.kind = kind;
            this.base = document.baseURI;
            this.width = sizeAttribute(applet, 'width', 150, 1);
            this.height = sizeAttribute(applet, 'height', 100, 1);
            this.animation = kind === 'image' ? readImageAnimation(params) : readTextAnimation(params);
            this.link = linkTarget(this.base, this.animation.link);
            this.paused = Boolean(config.startPaused) ||
                (typeof matchMedia === 'function' &&
                 matchMedia('(prefers-reduced-motion: reduce)').matches);
            this.started = false;   // the clock runs (the images have loaded)
            this.start = 0;         // performance.now() at elapsed 0
            this.pausedAt = 0;      // elapsed time while paused
            this.inView = true;
            this.timer = null;
            this.shown = null;      // what the canvas shows now
            this.soundOn = Boolean(config.sound);
            this.soundRefused = false;
            this.build(applet);
        }

        build(applet) {
            const wrapper = document.createElement('span');
            const style = wrapper.style;
            style.display = 'inline-block';
            style.position = 'relative';
            style.width = this.width + 'px';
            style.height = this.height + 'px';
            const hspace = sizeAttribute(applet, 'hspace', 0, 0);
            const vspace = sizeAttribute(applet, 'vspace', 0, 0);
            style.margin = vspace + 'px ' + hspace + 'px';
            Object.assign(style, placement(applet.getAttribute('align')));
            for (const name of ['id', 'class']) {
                const value = applet.getAttribute(name);
                if (value !== null)
                    wrapper.setAttribute(name, value);
            }
            wrapper.setAttribute('data-ruvel-player', this.kind);

            const canvas = document.createElement('canvas');
            this.scale = Math.min(root.devicePixelRatio || 1, 3,
                                  MAX_CANVAS / this.width, MAX_CANVAS / this.height);
            canvas.width = Math.max(1, Math.round(this.width * this.scale));
            canvas.height = Math.max(1, Math.round(this.height * this.scale));
            canvas.style.display = 'block';
            canvas.style.width = '100%';
            canvas.style.height = '100%';
            canvas.setAttribute('role', 'img');
            canvas.setAttribute('tabindex', '0');
            canvas.setAttribute('aria-label', this.label());
            if (this.link !== null) {
                canvas.style.cursor = 'pointer';
                canvas.title = this.link;
            }
            this.context = canvas.getContext('2d');

            const button = document.createElement('button');
            button.type = 'button';
            Object.assign(button.style, {
                position: 'absolute', right: '4px', bottom: '4px', width: '24px', height: '24px',
                margin: '0', padding: '0', border: '0', borderRadius: '3px', cursor: 'pointer',
                background: 'rgba(0, 0, 0, 0.6)', boxShadow: '0 0 0 1px rgba(255, 255, 255, 0.7)',
                display: 'none',
            });
            this.icon = document.createElement('span');
            Object.assign(this.icon.style, {display: 'block', margin: 'auto', boxSizing: 'border-box'});
            button.appendChild(this.icon);

            wrapper.appendChild(canvas);
            wrapper.appendChild(button);
            this.wrapper = wrapper;
            this.canvas = canvas;
            this.button = button;
            this.hovered = false;
            this.focused = false;

            canvas.addEventListener('click', () => this.follow());
            canvas.addEventListener('keydown', event => this.key(event));
            button.addEventListener('click', () => this.toggle());
            wrapper.addEventListener('pointerdown', () => this.allowSound());
            wrapper.addEventListener('keydown', () => this.allowSound());
            wrapper.addEventListener('mouseenter', () => { this.hovered = true; this.showControl(); });
            wrapper.addEventListener('mouseleave', () => { this.hovered = false; this.showControl(); });
            wrapper.addEventListener('focusin', () => { this.focused = true; this.showControl(); });
            wrapper.addEventListener('focusout', () => { this.focused = false; this.showControl(); });
            applet.replaceWith(wrapper);
            this.showControl();
        }

        label() {
            if (this.kind === 'text')
                return this.animation.text === '' ? 'Text animation' : this.animation.text;
            const count = this.animation.frames.length;
            return 'Animation, ' + count + (count === 1 ? ' frame' : ' frames');
        }

        /** Whether there is anything to pause: motion still to come or music playing. */
        pausable() {
            if (!this.started)
                return this.paused;
            if (this.music)
                return true;
            const elapsed = this.elapsed();
            if (this.kind === 'image')
                return this.animation.frames.length > 0 && imageAt(this.animation, elapsed).next >= 0;
            return !this.textState(elapsed).stopped;
        }

        showControl() {
            const visible = this.pausable() && (this.paused || this.hovered || this.focused);
            this.button.style.display = visible ? 'block' : 'none';
            const label = this.paused ? 'Play animation' : 'Pause animation';
            this.button.setAttribute('aria-label', label);
            this.button.title = label;
            this.button.setAttribute('aria-pressed', String(this.paused));
            const icon = this.icon.style;
            if (this.paused) { // a triangle pointing right
                Object.assign(icon, {width: '0', height: '0', background: 'none',
                    borderStyle: 'solid', borderColor: 'transparent transparent transparent #fff',
                    borderWidth: '7px 0 7px 12px', marginLeft: '8px'});
            } else { // two bars
                Object.assign(icon, {width: '10px', height: '12px', background: 'none',
                    borderStyle: 'solid', borderColor: '#fff', borderWidth: '0 3px',
                    marginLeft: 'auto'});
            }
        }

        key(event) {
            if (event.key === ' ' || event.key === 'Spacebar') {
                event.preventDefault();
                this.toggle();
            } else if (event.key === 'Enter') {
                this.follow();
            }
        }

        follow() {
            this.allowSound();
            if (this.link !== null)
                root.location.assign(this.link);
        }

        // Time

        elapsed() {
            if (this.paused || !this.started)
                return this.pausedAt;
            return Math.floor(performance.now() - this.start);
        }

        toggle() {
            if (!this.pausable())
                return;
            if (this.paused) {
                this.paused = false;
                this.start = performance.now() - this.pausedAt;
                if (this.started)
                    this.startMusic();
            } else {
                this.pausedAt = this.elapsed();
                this.paused = true;
                if (this.music)
                    this.music.pause();
            }
            this.showControl();
            this.schedule();
        }

        /** Called when the element goes into or out of view, or the tab is hidden or shown. */
        setVisible(visible) {
            if (visible === this.inView)
                return;
            this.inView = visible;
            if (visible)
                this.tick(true);
            else
                this.stopTimer();
        }

        visible() {
            return this.inView && !document.hidden;
        }

        stopTimer() {
            if (this.timer !== null)
                clearTimeout(this.timer);
            this.timer = null;
        }

        schedule() {
            this.stopTimer();
            this.tick(false);
        }

        /** Draws what the timeline shows now if it changed, and waits for the next change. */
        tick(resumed) {
            this.stopTimer();
            if (!this.wrapper.isConnected) { // taken off the page
                if (this.music)
                    this.music.pause();
                return;
            }
            if (!this.visible())
                return;
            const elapsed = this.elapsed();
            const next = this.kind === 'image' ? this.drawImageAt(elapsed, resumed)
                                               : this.drawTextAt(elapsed);
            if (next >= 0 && this.started && !this.paused) {
                const wait = Math.min(MAX_WAIT, Math.max(1, Math.ceil(this.start + next - performance.now())));
                this.timer = setTimeout(() => this.tick(false), wait);
            } else if (next < 0) {
                this.showControl();
            }
        }

        // Image animation

        async run() {
            if (this.kind === 'text')
                return this.runText();
            const frames = this.animation.frames;
            this.paint(null);
            if (frames.length === 0)
                return;
            const url = name => (name === null ? null : resolve(this.base, name));
            this.images = await Promise.all(frames.map(frame => loadImage(url(frame.image))));
            this.sounds = await Promise.all(frames.map(frame => this.makeSound(url(frame.sound))));
            this.begin();
        }

        begin() {
            this.started = true;
            this.start = performance.now() - this.pausedAt;
            if (!this.paused)
                this.startMusic();
            this.showControl();
            this.schedule();
        }

        drawImageAt(elapsed, resumed) {
            if (!this.started || this.animation.frames.length === 0)
                return -1;
            const now = imageAt(this.animation, elapsed);
            if (this.shown !== now.showing) {
                // A frame's sound plays as it appears, not when the picture catches up after a
                // time out of view, nor while paused.
                if (!resumed && !this.paused)
                    this.playSound(this.sounds[now.frame]);
                this.shown = now.showing;
                this.paint(now.frame);
            }
            return now.next;
        }

        /** Fills the canvas with the applet's background. */
        clear() {
            const context = this.context;
            context.setTransform(this.scale, 0, 0, this.scale, 0, 0);
            context.fillStyle = cssColor(this.animation.back);
            context.fillRect(0, 0, this.width, this.height);
        }

        paint(frame) {
            this.clear();
            const context = this.context;
            const image = frame === null ? null : this.images[frame];
            if (image)
                context.drawImage(image, this.animation.frames[frame].x, this.animation.frames[frame].y);
        }

        // Sound

        async makeSound(url) {
            if (url === null || !config.sound)
                return null;
            const source = await soundSource(url);
            if (source === null)
                return null;
            const audio = new Audio();
            audio.preload = 'auto';
            audio.src = source;
            return audio;
        }

        playSound(audio, fromStart = true) {
            if (!audio || !this.soundOn || this.soundRefused)
                return;
            if (fromStart)
                audio.currentTime = 0;
            const playing = audio.play();
            if (playing && playing.catch)
                playing.catch(error => {
                    // The browser wants the visitor to interact first: run silent until then.
                    if (error && error.name === 'NotAllowedError')
                        this.soundRefused = true;
                });
        }

        /** A click or key on the animation lets sound start, as browsers require. */
        allowSound() {
            if (!this.soundRefused)
                return;
            this.soundRefused = false;
            if (this.music && this.started && !this.paused)
                this.playSound(this.music, false);
        }

        startMusic() {
            if (this.music)
                this.playSound(this.music, false);
        }

        // Text animation

        async runText() {
            this.clear();
            this.measure();
            if (this.animation.music !== null && config.sound) {
                const url = resolve(this.base, this.animation.music);
                this.music = url === null ? null : await this.makeSound(url);
                if (this.music)
                    this.music.loop = true;
            }
            this.begin();
            // A font that arrives later changes the text's height: measure again.
            if (document.fonts && document.fonts.ready)
                document.fonts.ready.then(() => {
                    if (this.measure()) {
                        this.shown = null;
                        this.schedule();
                    }
                });
        }

        /** The font's ascent and descent, as Java's font metrics give them; true when changed. */
        measure() {
            const context = this.context;
            const font = this.animation.font;
            context.font = font.size + 'px sans-serif';
            context.font = cssFont(font);
            this.font = context.font;
            const metrics = context.measureText('Hg');
            let ascent = metrics.fontBoundingBoxAscent, descent = metrics.fontBoundingBoxDescent;
            if (!(ascent >= 0) || !(descent >= 0)) {
                ascent = font.size * 0.8;
                descent = font.size * 0.2;
            }
            const changed = Math.round(ascent) !== this.ascent || Math.round(descent) !== this.descent;
            this.ascent = Math.round(ascent);
            this.descent = Math.round(descent);
            return changed;
        }

        textState(elapsed) {
            return textAt(this.animation, this.width, this.height, this.ascent + this.descent, elapsed);
        }

        drawTextAt(elapsed) {
            const animation = this.animation;
            const state = this.textState(elapsed);
            if (this.shown !== state.step) {
                this.shown = state.step;
                this.paintText(state);
            }
            return state.stopped || !this.started ? -1 : (state.step + 1) * animation.delay;
        }

        paintText(state) {
            const animation = this.animation;
            const context = this.context;
            this.clear();
            context.font = this.font;
            context.textAlign = 'left';
            context.textBaseline = 'alphabetic';
            const chars = animation.characters;
            const cell = animation.charWidth;
            // Only the cells in view are drawn (a glyph may reach beyond its cell).
            const reach = 2 * animation.font.size + cell;
            let first = 0, last = chars.length - 1;
            if (cell > 0) {
                first = Math.max(0, Math.floor((-reach - state.x) / cell));
                last = Math.min(last, Math.ceil((this.width + reach - state.x) / cell));
            }
            const baseline = state.y + this.ascent;
            for (let i = first; i <= last; ++i) {
                context.fillStyle = cssColor(characterColor(animation.colorModel, animation.fontRgb,
                                                            i, chars.length, state.step));
                context.fillText(chars[i], state.x + i * cell, baseline);
            }
        }
    }

    const players = [];
    let viewWatcher = null;

    function watchView(player) {
        if (typeof IntersectionObserver !== 'function')
            return;
        if (viewWatcher === null)
            viewWatcher = new IntersectionObserver(entries => {
                for (const entry of entries) {
                    const found = players.find(p => p.wrapper === entry.target);
                    if (found)
                        found.setVisible(entry.isIntersecting);
                }
            });
        viewWatcher.observe(player.wrapper);
    }

    function kindOf(applet) {
        const match = APPLET_CODE.exec(trim(applet.getAttribute('code') || ''));
        if (!match)
            return null;
        return match[1].toLowerCase() === 'rimageanim' ? 'image' : 'text';
    }

    /** Replaces every Ruvel applet in or under node that has not been replaced yet. */
    function scan(node) {
        const applets = [];
        if (node.nodeName && node.nodeName.toLowerCase() === 'applet')
            applets.push(node);
        if (node.getElementsByTagName)
            applets.push(...node.getElementsByTagName('applet'));
        for (const applet of applets) {
            const kind = kindOf(applet);
            if (kind === null || !applet.isConnected)
                continue;
            const player = new Player(applet, kind);
            players.push(player);
            watchView(player);
            player.run();
        }
    }

    function startPage() {
        scan(document);
        new MutationObserver(records => {
            for (const record of records)
                for (const node of record.addedNodes)
                    if (node.nodeType === 1)
                        scan(node);
        }).observe(document.documentElement, {childList: true, subtree: true});
        document.addEventListener('visibilitychange', () => {
            for (const player of players)
                if (document.hidden)
                    player.stopTimer();
                else if (player.inView)
                    player.tick(true);
        });
    }

    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', startPage);
    else
        startPage();
})(typeof window !== 'undefined' ? window : this);
