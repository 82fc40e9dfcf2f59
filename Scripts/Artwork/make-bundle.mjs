// Usage: node make-bundle.mjs RESOURCES BUNDLE
//
// Makes a resource bundle: copies the tables (*.txt) of RESOURCES, and draws each entry of its images.json as
// Images/<name>.svg. An entry is either {illustration}, a function of illustrations.mjs, or an icon:
//   icon    its name in the icon package
//   color   its own colour, a name from colors.txt
//   size    its own size in points (24)
//   weight  the width of its strokes, in 24ths of its size (2)
//   filled  whether its outline is filled too
//   badge   a second icon, on a disc in the lower corner

import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import * as illustrations from "./illustrations.mjs";
import { icon } from "./packages.mjs";
import { circle, picture, placed } from "./svg.mjs";

const [resources, bundle] = process.argv.slice(2);
const read = (name) => readFileSync(`${resources}/${name}`, "utf8");
const palette = new Map([...read("colors.txt").matchAll(/^(\w+) = (#\w+)$/gm)].map(([, name, hex]) => [name, hex]));

function badge(name, color) {
  const disc = circle(18, 18, 6, color, { stroke: "#FFFFFF", strokeWidth: 1.4 });
  return [disc, placed({ x: 14.1, y: 14.1, scale: 0.33 }, icon(name, { color: "#FFFFFF", weight: 4.5 }))];
}

function image(entry) {
  if (entry.illustration) return illustrations[entry.illustration]();
  const color = palette.get(entry.color);
  if (!color) throw new Error(`${resources}/colors.txt has no colour named "${entry.color}".`);
  return picture(
    { width: entry.size ?? 24, viewBox: "0 0 24 24" },
    icon(entry.icon, { ...entry, color }),
    entry.badge && badge(entry.badge, color),
  );
}

rmSync(bundle, { recursive: true, force: true });
mkdirSync(`${bundle}/Images`, { recursive: true });
for (const table of readdirSync(resources).filter((name) => name.endsWith(".txt"))) {
  copyFileSync(`${resources}/${table}`, `${bundle}/${table}`);
}
for (const [name, entry] of Object.entries(JSON.parse(read("images.json")))) {
  writeFileSync(`${bundle}/Images/${name}.svg`, image(entry));
}
