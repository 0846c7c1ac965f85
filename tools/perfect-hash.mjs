// A two-level perfect hash (hash and displace): keys fall into buckets by one hash, and each
// bucket gets the seed that places all its keys into free slots of the table by a second hash.
// Lookups then cost two hashes and one string comparison.

export function fnv1a(text, seed) {
  let hash = (2166136261 ^ seed) >>> 0;
  for (const byte of Buffer.from(text, 'utf8')) {
    hash ^= byte;
    hash = Math.imul(hash, 16777619) >>> 0;
  }
  // FNV alone mixes the seed poorly into the low bits; a final avalanche spreads it.
  hash ^= hash >>> 16;
  hash = Math.imul(hash, 0x85ebca6b) >>> 0;
  hash ^= hash >>> 13;
  hash = Math.imul(hash, 0xc2b2ae35) >>> 0;
  hash ^= hash >>> 16;
  return hash >>> 0;
}

export function buildPerfectHash(keys) {
  const slotCount = Math.max(1, keys.length);
  const bucketCount = Math.max(1, Math.ceil(keys.length / 2));
  const buckets = Array.from({ length: bucketCount }, () => []);
  keys.forEach((key, index) => buckets[fnv1a(key, 0) % bucketCount].push(index));
  const order = buckets.map((members, bucket) => ({ members, bucket })).sort((a, b) => b.members.length - a.members.length);

  const slots = new Array(slotCount).fill(-1);
  const seeds = new Array(bucketCount).fill(0);
  for (const { members, bucket } of order) {
    if (members.length === 0) continue;
    for (let seed = 1; ; seed++) {
      if (seed > 10_000_000) throw new Error('no perfect hash found');
      const placed = members.map((index) => fnv1a(keys[index], seed) % slotCount);
      const free = placed.every((slot, i) => slots[slot] === -1 && placed.indexOf(slot) === i);
      if (!free) continue;
      placed.forEach((slot, i) => (slots[slot] = members[i]));
      seeds[bucket] = seed;
      break;
    }
  }
  return { seeds, slots };
}
