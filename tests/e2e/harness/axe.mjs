// Runs axe-core in the real window. The page's Content Security Policy admits no script from
// outside, but a WebDriver script is the automation's own: axe's source is sent as the body of
// one such script, which leaves `axe` on the page's window for the scans that follow. The rules
// that compile their messages with `new Function` would meet the policy's ban on eval, so axe is
// told to keep its messages as data.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const axeSource = readFileSync(join(repository, 'page/node_modules/axe-core/axe.min.js'), 'utf8');

export const IMPACTS = ['critical', 'serious', 'moderate', 'minor'];

/** Puts axe on the page once per page load. */
export async function injectAxe(session) {
  if (await session.execute(`return typeof window.axe === 'object'`)) return;
  await session.execute(`${axeSource}\n;return null`);
}

/**
 * The violations on the page as it stands: rule, impact, and each node's selector with what axe
 * says about it.
 */
export async function axeViolations(session) {
  await injectAxe(session);
  const answer = await session.executeAsync(`
    const results = await window.axe.run(document, { resultTypes: ['violations'] });
    return results.violations.map((violation) => ({
      id: violation.id,
      impact: violation.impact,
      nodes: violation.nodes.map((node) => ({
        target: node.target.join(' '),
        summary: node.failureSummary,
      })),
    }));`);
  if (answer.error) throw new Error(`axe did not run: ${answer.error}`);
  return answer.value;
}

/** Totals of violating nodes per impact. */
export function countByImpact(violations) {
  const totals = Object.fromEntries(IMPACTS.map((impact) => [impact, 0]));
  for (const violation of violations) totals[violation.impact] += violation.nodes.length;
  return totals;
}
