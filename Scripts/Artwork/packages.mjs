// The artwork of the pinned packages, which are installed in the working directory.

import { readFileSync } from "node:fs";
import { element, placed } from "./svg.mjs";

const read = (path) => readFileSync(`node_modules/${path}`, "utf8");
const drawings = JSON.parse(read("@iconify-json/fluent-emoji-flat/icons.json")).icons;

/** A line icon, in a square of 24 units with its corner at the origin. */
export function icon(name, { color, weight = 2, filled = false }) {
  const [, strokes] = read(`lucide-static/icons/${name}.svg`).match(/<svg[^>]*>(.*)<\/svg>/s);
  const pen = { stroke: color, strokeWidth: weight, strokeLinecap: "round", strokeLinejoin: "round" };
  return element("g", { ...pen, fill: filled ? color : "none" }, strokes.replaceAll("currentColor", color));
}

/** A colour drawing, centred on (x, y), `size` units across. */
export function drawing(name, { size, ...position }) {
  if (!drawings[name]) throw new Error(`There is no drawing named "${name}".`);
  return placed({ ...position, scale: size / 32 }, placed({ x: -16, y: -16 }, drawings[name].body));
}
