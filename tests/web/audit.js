// Scores a first visit to the site with the web's standard audit, on its defaults for a phone:
//   node tests/web/audit.js
// It needs build/web. The audit simulates a slow phone from what it saw on this machine, so its
// times follow the machine's load: each figure is the median of a few runs.

import os from 'node:os';
import lighthouse from 'lighthouse';
import puppeteer from 'puppeteer-core';
import { serve } from '../../tools/web/server.js';
import { ROOT } from './phone.js';

const RUNS = 3;
const SCORES = [
  ['performance', 95],
  ['accessibility', 90],
  ['best-practices', 95],
  ['seo', 90],
];
// In milliseconds, as the audit's own thresholds for a good phone page.
const TIMES = [
  ['first-contentful-paint', 'first contentful paint', 1800],
  ['largest-contentful-paint', 'largest contentful paint', 2500],
  ['total-blocking-time', 'total blocking time', 200],
];

const median = (numbers) => numbers.sort((a, b) => a - b)[numbers.length >> 1];

function report(what, figure, unit, target, met) {
  if (!met) process.exitCode = 1;
  const verdict = `${target.padEnd(16)}${met ? 'met' : 'MISSED'}`;
  console.log(`${what.padEnd(52)}${figure.padStart(7)} ${unit.padEnd(6)}${verdict}`);
}

// One audit of a first visit, in a browser of its own. Gives the report's categories and audits.
async function audit(url) {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    // Chromium will not start its sandbox for root.
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
  });
  try {
    const { lhr } = await lighthouse(
      url,
      { logLevel: 'error' },
      undefined,
      await browser.newPage(),
    );
    return lhr;
  } finally {
    await browser.close();
  }
}

const site = await serve(`${ROOT}/build/web`, 0);
const load = `load ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`;
const runs = [];
try {
  while (runs.length < RUNS) runs.push(await audit(site.url));
} finally {
  site.close();
}
console.log(`Lighthouse ${runs[0].lighthouseVersion} as a phone, medians of ${RUNS} runs; ${load}`);
const stopped = runs.find(({ runtimeError }) => runtimeError);
if (stopped) {
  console.log(`It gave no score: ${stopped.runtimeError.code}, ${stopped.runtimeError.message}`);
  process.exit(1);
}
for (const [category, least] of SCORES) {
  const score = median(runs.map(({ categories }) => Math.round(categories[category].score * 100)));
  report(
    `score for ${runs[0].categories[category].title}`,
    `${score}`,
    '',
    `at least ${least}`,
    score >= least,
  );
}
for (const [id, what, most] of TIMES) {
  const time = median(runs.map(({ audits }) => audits[id].numericValue));
  report(what, time.toFixed(0), 'ms', `at most ${most}`, time <= most);
}
// What kept a score down, so that a missed target says where to look.
const failed = new Set();
for (const { categories, audits } of runs) {
  for (const { auditRefs } of Object.values(categories)) {
    for (const { id, weight } of auditRefs) {
      if (weight > 0 && audits[id].score !== null && audits[id].score < 0.9)
        failed.add(audits[id].title);
    }
  }
}
for (const title of failed) console.log(`  fell short: ${title}`);
