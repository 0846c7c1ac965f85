// A deterministic corpus of URL-like inputs: well-formed URLs assembled from parts that probe
// each rule of the standard, and the same URLs with random characters inserted, removed or
// replaced.

const schemes = ['http', 'HTTPS', 'https', 'ftp', 'ws', 'wss', 'file', 'foo', 'mailto', 'javascript',
  'web+demo', 'h t', '1http', 'Http', 'a.b-c+d', ''];
const separators = ['://', ':/', ':\\\\', ':', ':///', ':\\/', '://\\', ': //', ':////'];
const userinfos = ['', 'user@', 'u:p@', 'a@b@', ':@', '%40@', 'us er:pä ss@', 'u:@', ':p@', '@'];
const hosts = ['example.com', 'EXAMPLE.com', '127.0.0.1', '0x7f.1', '0177.0.0.1', '2130706433',
  '1.2.3.4.5', '256.0.0.1', '0x100000000', '[::1]', '[1:0:0:0:0:0:0:1]', '[::ffff:1.2.3.4]',
  '[1::2::3]', '[::1.2.3]', '[0:0:1:0:0:0:0:0]', '[1:2:3:4:5:6:7:8]', '[1:2:3:4:5:6:7:8:9]',
  '[::1', 'localhost', 'LocalHost', 'sub.localhost', 'münchen.de', 'ÉXAMPLE.com', 'пример.рф',
  'xn--mnchen-3ya.de', 'faß.de', 'ex%41mple.com', 'ex%2Fample', 'a..b', '', 'a b', 'a<b',
  '%zz', '例え.テスト', 'ｅｘａｍｐｌｅ．ｃｏｍ', 'a。b', '1.2.3.4.', '1.2.3.09', '09.1',
  'foo.0x', 'a.b.c.1', '0x', '0.0.0.0', '4294967295', '4294967296', '1.2.65536', '1.16777216',
  'a_b.com', 'a%00b', 'a%20b', '[::]', '[ffff::0:0:1]', '[1:0:0:1:0:0:0:1]', 'x.-y', '-x.y',
  'a--b.com', 'Ω.com', 'xn--zca.de', '0x7F.0.0.1.', '1e1', '%31.2.3.4', 'a%2eb'];
const ports = ['', ':', ':80', ':443', ':21', ':8000', ':65535', ':65536', ':0080', ':x', ':-1',
  ':0', ':99999999999999999999'];
const paths = ['', '/', '/a/b', '/a/../b', '/./a', '/%2e%2E/x', '/a b', '/ü', '/public/apps/writer/',
  '\\a\\b', '/a/./../..', '/C|/x', '/{}^`', '/%zz', '/..', '/a/%2e', '/a/.%2E', '//x',
  '/a?b', '/"<>', '/\u0001\u007f', '/a/..\\b', '/.//p', 'C:/x', '/c:/../..'];
const queries = ['', '?', '?a=b', '?a b\'"<>', '?ü', '?#', '?%zz&x=1', '?\u0000', '?`{}'];
const fragments = ['', '#', '#frag', '#a b`', '#ü', '#<>"', '#?x#y', '#\u0007'];
const mutationAlphabet = ['\t', '\n', '\r', ' ', '\u0000', '\u001f', '\\', '/', '%', '@', ':',
  '[', ']', '.', '?', '#', 'a', 'Z', '0', '9', 'x', 'ß', 'é', '\u3002', '\u200d', '|', '^', '~'];

// A small linear congruential generator: the corpus must be the same on every run.
function makeRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 4294967296;
  };
}

function pick(random, list) {
  return list[Math.floor(random() * list.length)];
}

function assemble(random) {
  return pick(random, schemes) + pick(random, separators) + pick(random, userinfos) +
    pick(random, hosts) + pick(random, ports) + pick(random, paths) + pick(random, queries) +
    pick(random, fragments);
}

function mutate(random, text) {
  const chars = Array.from(text);
  const edits = 1 + Math.floor(random() * 3);
  for (let i = 0; i < edits; i += 1) {
    const at = Math.floor(random() * (chars.length + 1));
    const kind = random();
    if (kind < 0.4) chars.splice(at, 0, pick(random, mutationAlphabet));
    else if (kind < 0.7) chars.splice(at, 1);
    else chars[at] = pick(random, mutationAlphabet);
  }
  return chars.join('');
}

export function generateCorpus(count, seed) {
  const random = makeRandom(seed);
  const inputs = [];
  for (let i = 0; i < count; i += 1) {
    const text = assemble(random);
    inputs.push(random() < 0.35 ? mutate(random, text) : text);
  }
  return inputs;
}
