// A small WebDriver client over node's fetch, enough to drive the real executable through
// WebKitWebDriver: sessions, scripts, elements, keys and screenshots.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

export async function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class WebDriverError extends Error {
  constructor(command, answer) {
    super(
      `${command}: ${answer?.value?.error ?? 'error'}: ${answer?.value?.message ?? JSON.stringify(answer)}`,
    );
    this.answer = answer;
  }
}

// Starts WebKitWebDriver on a free port with the given environment, which the driver passes on
// to the executable it launches.
export async function startDriver(env) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    env,
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let stderr = '';
  driver.stderr.on('data', (chunk) => (stderr += chunk));
  const base = `http://127.0.0.1:${port}`;
  for (let attempt = 0; attempt < 100; attempt++) {
    try {
      const answer = await fetch(`${base}/status`);
      if (answer.ok) return { base, process: driver, stderr: () => stderr };
    } catch {
      // not listening yet
    }
    if (driver.exitCode !== null) break;
    await sleep(50);
  }
  driver.kill('SIGKILL');
  throw new Error(`WebKitWebDriver did not start: ${stderr}`);
}

export async function request(base, method, path, body) {
  const answer = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = await answer.json().catch(() => null);
  if (!answer.ok) throw new WebDriverError(`${method} ${path}`, json);
  return json?.value;
}

export class Session {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  call(method, path, body) {
    return request(this.base, method, `/session/${this.id}${path}`, body);
  }

  // Runs a function body in the page and returns its value.
  execute(script, ...args) {
    return this.call('POST', '/execute/sync', { script, args });
  }

  // Runs an async function body; its resolved value is returned, a rejection becomes
  // {error: message} so tests can look at the host's error strings.
  executeAsync(body, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      (async (...args) => { ${body} })(...Array.prototype.slice.call(arguments, 0, -1)).then(
        (value) => done({ value }),
        (error) => done({ error: typeof error === 'string' ? error : String(error && error.message || error) }));`;
    return this.call('POST', '/execute/async', { script, args });
  }

  async waitFor(predicateBody, { timeout = 10000, interval = 50 } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const value = await this.execute(predicateBody);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for: ${predicateBody}`);
      await sleep(interval);
    }
  }

  async find(selector) {
    const found = await this.call('POST', '/element', { using: 'css selector', value: selector });
    return Object.values(found)[0];
  }

  click(elementId) {
    return this.call('POST', `/element/${elementId}/click`, {});
  }

  sendKeys(elementId, text) {
    return this.call('POST', `/element/${elementId}/value`, { text });
  }

  // Presses keys with the actions API, e.g. ['\uE009', 'k'] for Ctrl+K.
  async pressChord(keys) {
    const down = keys.map((value) => ({ type: 'keyDown', value }));
    const up = [...keys].reverse().map((value) => ({ type: 'keyUp', value }));
    await this.call('POST', '/actions', {
      actions: [{ type: 'key', id: 'keyboard', actions: [...down, ...up] }],
    });
    await this.call('DELETE', '/actions');
  }

  // Types text with real key presses, one character after another, into the focused element.
  async typeText(text) {
    const actions = [];
    for (const character of text) {
      actions.push({ type: 'keyDown', value: character }, { type: 'keyUp', value: character });
    }
    await this.call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  async screenshotPng() {
    return Buffer.from(await this.call('GET', '/screenshot'), 'base64');
  }
}
