const WOFF_SIGNATURE = 0x774f4646; // "wOFF"
const WOFF_HEADER_SIZE = 44;
const WOFF_ENTRY_SIZE = 20;
const SFNT_HEADER_SIZE = 12;
const SFNT_RECORD_SIZE = 16;

interface WoffTable {
  readonly tag: number;
  readonly offset: number;
  readonly compressedLength: number;
  readonly length: number;
  readonly checksum: number;
}

function readTables(view: DataView): WoffTable[] {
  const count = view.getUint16(12);
  return Array.from({ length: count }, (_, index) => {
    const at = WOFF_HEADER_SIZE + index * WOFF_ENTRY_SIZE;
    return {
      tag: view.getUint32(at),
      offset: view.getUint32(at + 4),
      compressedLength: view.getUint32(at + 8),
      length: view.getUint32(at + 12),
      checksum: view.getUint32(at + 16),
    };
  });
}

async function inflate(bytes: Uint8Array): Promise<Uint8Array> {
  const source = new ReadableStream<BufferSource>({
    start(controller) {
      controller.enqueue(bytes as Uint8Array<ArrayBuffer>);
      controller.close();
    },
  });
  const inflated = source.pipeThrough(new DecompressionStream('deflate'));
  return new Uint8Array(await new Response(inflated).arrayBuffer());
}

async function tableData(font: Uint8Array, table: WoffTable): Promise<Uint8Array> {
  const stored = font.subarray(table.offset, table.offset + table.compressedLength);
  return table.compressedLength < table.length ? inflate(stored) : stored;
}

const padded = (length: number): number => (length + 3) & ~3;

function sfntFile(
  flavor: number,
  tables: readonly WoffTable[],
  data: readonly Uint8Array[],
): Uint8Array {
  const directorySize = SFNT_HEADER_SIZE + tables.length * SFNT_RECORD_SIZE;
  const size = data.reduce((sum, table) => sum + padded(table.length), directorySize);
  const file = new Uint8Array(size);
  const view = new DataView(file.buffer);
  const power = 2 ** Math.floor(Math.log2(tables.length));
  view.setUint32(0, flavor);
  view.setUint16(4, tables.length);
  view.setUint16(6, power * 16);
  view.setUint16(8, Math.log2(power));
  view.setUint16(10, tables.length * 16 - power * 16);
  let offset = directorySize;
  tables.forEach((table, index) => {
    const record = SFNT_HEADER_SIZE + index * SFNT_RECORD_SIZE;
    view.setUint32(record, table.tag);
    view.setUint32(record + 4, table.checksum);
    view.setUint32(record + 8, offset);
    view.setUint32(record + 12, data[index].length);
    file.set(data[index], offset);
    offset += padded(data[index].length);
  });
  return file;
}

/**
 * A WOFF font unpacked into the plain TrueType/OpenType file it wraps, or null when it is
 * damaged; anything that is not WOFF comes back unchanged. The font kit reads WOFF itself, but inflates a table again on every
 * read of it, which made embedding a subset (a read of the glyph table per glyph) take seconds.
 */
export async function sfntFromWoff(font: Uint8Array): Promise<Uint8Array | null> {
  const view = new DataView(font.buffer, font.byteOffset, font.byteLength);
  if (font.byteLength < WOFF_HEADER_SIZE || view.getUint32(0) !== WOFF_SIGNATURE) {
    return font;
  }
  if (WOFF_HEADER_SIZE + view.getUint16(12) * WOFF_ENTRY_SIZE > font.byteLength) return null;
  const tables = readTables(view);
  const outside = tables.some((table) => table.offset + table.compressedLength > font.byteLength);
  if (outside) return null;
  try {
    const data = await Promise.all(tables.map((table) => tableData(font, table)));
    if (data.some((table, index) => table.length !== tables[index].length)) {
      return null;
    }
    return sfntFile(view.getUint32(4), tables, data);
  } catch {
    return null;
  }
}
