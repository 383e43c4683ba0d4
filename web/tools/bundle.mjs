// The page's own modules as one script, so that the browser fetches one file
// instead of seven before the first exercise. Each module keeps its own
// scope: a function that takes what the module imports and returns what it
// exports, called once in import order. Only the forms the page uses are
// understood (named imports from a module beside it, `export` before a
// declaration); any other form stops the build rather than make a script
// that fails in the browser.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';

const StaticImport = /^import \{([^}]*)\} from '\.\/([\w-]+\.js)';\n/gm;
const ExportedDeclaration = /^export ((?:async )?(?:class|function\*?|const|let) (\w+))/gm;
const OtherImportOrExport = /^\s*(import\s*[\w{*'"]|export\b)/m;

const scopeName = (file) => `module_${file.replace(/\W/g, '_')}`;

// "a, b as c" as a parameter that takes them from a module's exports.
const imported = (names) =>
  `{ ${names
    .split(',')
    .map((name) => name.trim().replace(/^(\w+)\s+as\s+(\w+)$/, '$1: $2'))
    .join(', ')} }`;

export async function bundle(folder, entry) {
  const modules = new Map();
  const visit = async (file, importers) => {
    if (importers.includes(file)) throw new Error(`${file}: imports itself round a circle`);
    if (modules.has(file)) return;
    const source = await readFile(join(folder, file), 'utf8');
    const imports = [...source.matchAll(StaticImport)].map(([, names, from]) => ({ names, from }));
    const exports = [...source.matchAll(ExportedDeclaration)].map(([, , name]) => name);
    const body = source.replace(StaticImport, '').replace(ExportedDeclaration, '$1');
    if (OtherImportOrExport.test(body)) {
      throw new Error(`${file}: an import or export other than the page's own forms`);
    }
    for (const { from } of imports) await visit(from, [...importers, file]);
    modules.set(file, { imports, exports, body });
  };
  await visit(entry, []);

  let script = '';
  for (const [file, { imports, exports, body }] of modules) {
    const parameters = imports.map(({ names }) => imported(names)).join(', ');
    const supplied = imports.map(({ from }) => scopeName(from)).join(', ');
    script +=
      `// ${file}\nconst ${scopeName(file)} = ((${parameters}) => {\n${body}\n` +
      `return { ${exports.join(', ')} };\n})(${supplied});\n`;
  }
  return script;
}
