// Runs the shared behaviour table (applets/behaviour/cases.json) against the web player's logic;
// BehaviourTableTest runs the same table against the Java applets.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const player = require('../ruvel-player.js');

const tablePath = process.env.RUVEL_BEHAVIOUR_TABLE ||
    path.join(__dirname, '..', '..', 'behaviour', 'cases.json');
const table = JSON.parse(fs.readFileSync(tablePath, 'utf8'));
const KINDS = ['continuous', 'times', 'seconds'];
const MOTIONS = ['marquee', 'horizontal', 'vertical', 'both'];
const hex = rgb => (0x1000000 + rgb).toString(16).slice(1).toUpperCase();
const has = (row, key) => Object.prototype.hasOwnProperty.call(row, key);

test('the table has every section', () => {
    for (const key of ['durations', 'image', 'text', 'references', 'links'])
        assert.ok(Array.isArray(table[key]) && table[key].length > 0, key);
});

test('durations', () => {
    for (const row of table.durations) {
        const [kind, amount] = player.readDuration(player.parameters(row.params));
        assert.deepEqual({kind: KINDS[kind], amount}, {kind: row.kind, amount: row.amount},
                         JSON.stringify(row.params));
    }
});

for (const row of table.image)
    test('image: ' + row.name, () => {
        const animation = player.readImageAnimation(player.parameters(row.params));
        if (has(row, 'frames')) {
            assert.equal(animation.frames.length, row.frames.length, 'frames');
            row.frames.forEach((expected, i) => {
                for (const key of Object.keys(expected))
                    assert.equal(animation.frames[i][key], expected[key], `frame ${i + 1} ${key}`);
            });
        }
        if (has(row, 'back'))
            assert.equal(hex(animation.back), row.back, 'background');
        if (has(row, 'link'))
            assert.equal(animation.link, row.link, 'link');
        for (const [time, frame, next] of row.at || []) {
            const now = player.imageAt(animation, time);
            assert.equal(now.frame + 1, frame, 'frame at ' + time);
            assert.equal(now.next < 0 ? null : now.next, next, 'next change after ' + time);
        }
        if (has(row, 'appear')) {
            // Wakes at each change as the player's clock does and notes each new showing.
            const shown = [];
            let last = -1;
            for (let time = 0; time >= 0 && time <= row.appear.until;
                 time = player.imageAt(animation, time).next) {
                const now = player.imageAt(animation, time);
                if (now.showing !== last)
                    shown.push(`${now.frame + 1}@${time}`);
                last = now.showing;
            }
            assert.deepEqual(shown, row.appear.showings, 'showings until ' + row.appear.until);
        }
    });

for (const row of table.text)
    test('text: ' + row.name, () => {
        const animation = player.readTextAnimation(player.parameters(row.params));
        const checks = {
            characters: animation.characters,
            font: animation.font,
            charWidth: animation.charWidth,
            delay: animation.delay,
            motion: MOTIONS[animation.motion],
            back: hex(animation.back),
            link: animation.link,
            duration: {kind: KINDS[animation.duration[0]], amount: animation.duration[1]},
        };
        for (const key of Object.keys(checks))
            if (has(row, key))
                assert.deepEqual(checks[key], row[key], key);
        if (!has(row, 'applet'))
            return;
        const [width, height] = row.applet;
        if (has(row, 'passSteps'))
            assert.equal(player.textAt(animation, width, height, row.textHeight, 0).passSteps,
                         row.passSteps, 'steps in a pass');
        for (const at of row.at || []) {
            const now = player.textAt(animation, width, height, row.textHeight, at.t);
            for (const key of ['step', 'x', 'y', 'stopped'])
                if (has(at, key))
                    assert.equal(now[key], at[key], `${key} at ${at.t}`);
            if (has(at, 'colors')) {
                const count = animation.characters.length;
                const colors = animation.characters.map((c, i) => hex(player.characterColor(
                    animation.colorModel, animation.fontRgb, i, count, now.step)));
                assert.deepEqual(colors, at.colors, 'colours at ' + at.t);
            }
        }
    });

test('references', () => {
    for (const row of table.references)
        assert.equal(player.resolve(row.base, row.ref), row.url, row.ref);
});

test('links', () => {
    for (const row of table.links)
        assert.equal(player.linkTarget(row.base, row.link), row.url, JSON.stringify(row.link));
});
