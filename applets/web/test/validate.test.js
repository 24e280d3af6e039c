// The web page format checked by the W3C Nu validator (vnu.jar from the vnu-jar package, run on
// the installed Java): the only messages allowed are those about the obsolete applet markup that
// the page keeps on purpose. RUVEL_MEDIUM_DIR, when set, adds the demo web pages the build wrote.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const support = require('./support.js');

/** Messages about the applet element kept on purpose: applet, param, align, hspace, vspace. */
const ALLOWED = [
    /^The \u201c(applet|param)\u201d element is obsolete\./,
    /^The \u201cname\u201d attribute is never allowed on the \u201cparam\u201d element\.$/,
    /\u201c(align|hspace|vspace)\u201d attribute on the \u201capplet\u201d element is obsolete/,
];

function vnuJar() {
    let jar;
    try {
        jar = require.resolve('vnu-jar');
    } catch (e) {
        throw new Error('vnu-jar is not installed in applets/web/node_modules: run tools/setup.sh ' +
                        '(it runs npm ci in applets/web) and try again');
    }
    return require(jar);
}

function validate(files) {
    const java = process.env.JAVA || 'java';
    const run = childProcess.spawnSync(java, ['-jar', vnuJar(), '--format', 'json', ...files],
                                       {encoding: 'utf8'});
    if (run.error)
        throw new Error(`cannot run ${java}: ${run.error.message}`);
    const report = JSON.parse(run.stderr || run.stdout);
    return report.messages.map(m => `${path.basename(m.url || '')}: ${m.type}${m.subType ? '/' + m.subType : ''}: ${m.message}`);
}

test('web pages pass the Nu validator but for the obsolete applet markup', () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ruvel-vnu-'));
    try {
        const pages = {
            'RImageAnim-web.html': support.webPage('image', [
                ['ADuration', 'CONTINUOUS'], ['TotalImages', '2'],
                ['Image1', 'Image\\Image1.gif'], ['Image2', 'Image\\Image2.jpg'],
                ['Delay1', '100'], ['Delay2', '300'], ['XPos1', '10'], ['XPos2', '10'],
                ['YPos1', '10'], ['YPos2', '10']]),
            'RTextAnim-web.html': support.webPage('text', [
                ['ADurationT', '2'], ['ABackColor', '   255'], ['Link', 'caf\u00e9 & "bar".html'],
                ['Text', 'Caf\u00e9 \ud83d\ude00 <b>&amp;</b>'], ['FontName', 'Dialog'],
                ['FontSize', '12'], ['CharWidth', '10'], ['FontColorModel', '1'], ['Delay', '100'],
                ['ETH', '1']], {
                title: 'Caf\u00e9 \ud83d\ude00 <b>&amp;</b>', width: support.escapeUnquoted('1 a'),
                style: 'background-color: #0000FF; background-image: url("Image/PBImage.gif");',
                align: 'absmiddle', hspace: '5', vspace: '7'}),
        };
        for (const [name, text] of Object.entries(pages))
            fs.writeFileSync(path.join(dir, name), text);
        const messages = validate(Object.keys(pages).map(name => path.join(dir, name)));
        assert.ok(messages.some(m => m.includes('\u201capplet\u201d element is obsolete')),
                  'the validator ran and saw the applet');
        const left = messages.filter(m => !ALLOWED.some(a => a.test(m.replace(/^[^:]*: [^:]*: /, ''))));
        assert.deepEqual(left, []);
    } finally {
        fs.rmSync(dir, {recursive: true, force: true});
    }
});

test('the demo web pages the build wrote pass the validator', t => {
    const medium = process.env.RUVEL_MEDIUM_DIR;
    const names = ['RImageAnim-web.html', 'RTextAnim1-web.html', 'RTextAnim2-web.html',
                   'RTextAnim3-web.html'];
    const found = medium ? names.map(n => path.join(medium, n)).filter(f => fs.existsSync(f)) : [];
    if (found.length === 0) {
        t.skip('no web pages in the medium folder (RUVEL_MEDIUM_DIR) yet');
        return;
    }
    const messages = validate(found);
    const left = messages.filter(m => !ALLOWED.some(a => a.test(m.replace(/^[^:]*: [^:]*: /, ''))));
    assert.deepEqual(left, []);
});
