// Opens DWG files with the two independent readers.
// Usage: read_dwg.mjs acad-ts|libredwg|libredwg-tags|libredwg-tables|libredwg-blocks FILE...
// Prints a line of JSON for each file: its model-space entities by DXF type name, and the reader's complaints.
// acad-ts reads DXF files too, and also gives the header's extents, as `extents`: {"$EXTMIN": [x, y, z], ...}.
// libredwg-tags also gives every entity of the ENTITIES section as its type and its tags, in pairs of texts.
// libredwg-tables also gives the header variables and the table records, as `tags`: [code, text] pairs from the
// DXF that it writes of the file.
// libredwg-blocks also gives the blocks as it reads them, as `blocks`: [{name, xref_pname}], whose fields its DXF
// output of files before R13 leaves out.
import { readFileSync, writeSync } from 'node:fs';
import { webcrypto } from 'node:crypto';
import { setFlagsFromString } from 'node:v8';

// Optimising the WebAssembly would take minutes, and Node.js waits for it before it ends.
setFlagsFromString('--liftoff-only');
setFlagsFromString('--no-wasm-tier-up');
setFlagsFromString('--no-wasm-dynamic-tiering');

// acad-ts takes the Web Crypto interface as a global, which Node.js 18 does not yet give.
globalThis.crypto ??= webcrypto;

async function acadTs() {
  const { DwgReader, DwgReaderConfiguration, DxfReader, DxfReaderConfiguration } =
    await import('@node-projects/acad-ts');
  const WARNING = 2;
  return (bytes, result) => {
    const isDwg = new TextDecoder('latin1').decode(bytes.slice(0, 4)) === 'AC10';
    const [Reader, Configuration] = isDwg ? [DwgReader, DwgReaderConfiguration] : [DxfReader, DxfReaderConfiguration];
    const configuration = new Configuration();
    configuration.keepUnknownEntities = true;
    const drawing = Reader.readFromStreamWithConfig(new Uint8Array(bytes), configuration, (sender, note) => {
      if (note.notificationType >= WARNING) result.errors.push(note.message);
    });
    for (const entity of drawing.entities) result.count(entity.objectName);
    const { header } = drawing;
    const point = ({ x, y, z }) => [x, y, z];
    result.extents = {
      $EXTMIN: point(header.modelSpaceExtMin), $EXTMAX: point(header.modelSpaceExtMax),
      $PEXTMIN: point(header.paperSpaceExtMin), $PEXTMAX: point(header.paperSpaceExtMax),
    };
  };
}

async function libreDwg() {
  const { LibreDwg } = await import('@mlightcad/libredwg-web');
  const PARTS = ['VERTEX', 'ATTRIB', 'SEQEND'];
  // The bits of its result, less the two that only say that it does not know a class.
  const FAULTS = { 1: 'wrong checksum', 2: 'not supported', 8: 'invalid type', 16: 'invalid handle',
                   32: 'invalid extended data', 64: 'value out of bounds' };
  const CRITICAL = 128;

  function headerAndTables(dxf) {
    const text = new TextDecoder('latin1').decode(dxf);
    const lines = text.slice(0, text.indexOf('\r\nBLOCKS\r\n')).split('\r\n');
    const tags = [];
    for (let i = 0; i + 1 < lines.length; i += 2) tags.push([Number(lines[i]), lines[i + 1].trim()]);
    return tags;
  }

  function countModelSpace(dxf, result) {
    // It may add stray bytes to a long text, so the lines cannot be taken in pairs.
    const section = new TextDecoder('latin1').decode(dxf).split('\r\nENTITIES')[1].split('\r\nENDSEC')[0];
    for (const entity of section.split(/\r\n {2}0\r\n(?=\w*[A-Z]\w*\r\n)/).slice(1)) {
      const type = entity.match(/\w+/)[0];
      if (!PARTS.includes(type) && !/\r\n 67\r\n +1\r\n/.test(entity)) result.count(type);
      if (result.entities) {
        const lines = entity.split('\r\n').map((line) => line.trim());
        const tags = [];
        for (let line = 1; line + 1 < lines.length; line += 2) tags.push([lines[line], lines[line + 1]]);
        result.entities.push([type, ...tags]);
      }
    }
  }

  const BLOCK_TYPE = 4;
  function blocksOf(wasm, data) {
    const field = (block, name) => wasm.dwg_dynapi_entity_value(block, name).data ?? null;
    return wasm.dwg_getall_entity_by_type(data, BLOCK_TYPE).map((block) => ({
      name: field(block, 'name'), xref_pname: field(block, 'xref_pname'),
    }));
  }

  return async (bytes, result) => {
    if (result.blocks) {
      const wasm = await LibreDwg.create();
      result.blocks = blocksOf(wasm, wasm.dwg_read_data(bytes, 0));
    }
    // What it writes as DXF depends on what its memory held before, so each step has a fresh one.
    const wasm = (await LibreDwg.create()).wasmInstance;
    wasm.FS.writeFile('in.dwg', new Uint8Array(bytes));
    const { error } = wasm.dwg_read_file('in.dwg');
    result.errors.push(...Object.keys(FAULTS).filter((bit) => error & bit).map((bit) => FAULTS[bit]));
    const dxf = error < CRITICAL && (await LibreDwg.create()).dwg_write_dxf(bytes);
    if (!dxf) throw new Error(`result ${error}`);
    if (result.tags) result.tags = headerAndTables(dxf);
    countModelSpace(dxf, result);
  };
}

const [readerName, ...paths] = process.argv.slice(2);
console.log = console.warn = () => {};
const readers = {
  'acad-ts': acadTs, libredwg: libreDwg, 'libredwg-tags': libreDwg, 'libredwg-tables': libreDwg,
  'libredwg-blocks': libreDwg,
};
const read = await readers[readerName]();
for (const path of paths) {
  const counts = {};
  const result = { errors: [], count: (type) => (counts[type] = (counts[type] ?? 0) + 1) };
  if (readerName === 'libredwg-tags') result.entities = [];
  if (readerName === 'libredwg-tables' || readerName === 'libredwg-blocks') result.tags = [];
  if (readerName === 'libredwg-blocks') result.blocks = [];
  let failure = '';
  try {
    await read(new Uint8Array(readFileSync(path)).buffer, result);
  } catch (error) {
    failure = String(error);
  }
  const { entities, tags, blocks, extents } = result;
  writeSync(1, JSON.stringify({ path, failure, counts, errors: result.errors, entities, tags, blocks, extents }) + '\n');
}
