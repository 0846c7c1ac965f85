// Runs axe-core in the real window. The page's Content Security Policy admits no script from
// outside, but the body of a WebDriver script is the automation's own and runs whatever the
// policy says: axe's source is sent as one such body, which leaves `axe` on the page's window
// for the scans that follow. What that code calls later still meets the policy (`new Function`
// is refused there); axe's rules and messages need none of it.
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
  // A splash still fading out is on its way off the page, not part of the screen being checked.
  await session.waitFor(`return !document.getElementById('splash')`, { timeout: 30000 });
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

/**
 * Fails with a readable list when axe finds a critical or serious violation on the page as it
 * stands, so a window test can check each screen it reaches on its way.
 */
export async function assertNoBlockingViolations(session, where) {
  const blocking = (await axeViolations(session)).filter(
    (violation) => violation.impact === 'critical' || violation.impact === 'serious',
  );
  if (blocking.length === 0) return;
  const lines = blocking.flatMap((violation) =>
    violation.nodes.map((node) => `  ${violation.impact} ${violation.id}: ${node.target}`),
  );
  throw new Error(`axe finds on ${where}:\n${lines.join('\n')}`);
}
