// Builders of SVG markup. They keep to SVG Tiny 1.2, which has no clip paths, masks or filters.

const text = (value) => (typeof value === "number" ? String(Math.round(value * 100) / 100) : value);
const hyphenated = (name) => (name === "viewBox" ? name : name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`));

/** Attribute names are given in camel case, and undefined ones are left out. Children may be nested arrays. */
export function element(name, attributes, ...children) {
  const pairs = Object.entries(attributes).filter(([, value]) => value !== undefined);
  const tag = [name, ...pairs.map(([key, value]) => `${hyphenated(key)}="${text(value)}"`)].join(" ");
  const content = children.flat(Infinity).filter(Boolean).join("");
  return content ? `<${tag}>${content}</${name}>` : `<${tag}/>`;
}

/** A whole file. Its width and height are its size in points. */
export function picture({ width, height = width, viewBox = `0 0 ${width} ${height}` }, ...children) {
  return `${element("svg", { xmlns: "http://www.w3.org/2000/svg", width, height, viewBox }, children)}\n`;
}

/** Scales, then turns (in degrees), then moves the children's origin to (x, y). */
export function placed({ x = 0, y = 0, turn = 0, scale = 1 }, ...children) {
  const transform = `translate(${text(x)} ${text(y)}) rotate(${text(turn)}) scale(${text(scale)})`;
  return element("g", { transform }, children);
}

export const circle = (cx, cy, r, fill, more) => element("circle", { cx, cy, r, fill, ...more });
export const ellipse = (cx, cy, rx, ry, fill, more) => element("ellipse", { cx, cy, rx, ry, fill, ...more });
export const shape = (d, fill, more) => element("path", { d, fill, ...more });

/** A rectangle given by its centre, with rounded corners. */
export function box(cx, cy, width, height, rx, fill, more) {
  return element("rect", { x: cx - width / 2, y: cy - height / 2, width, height, rx, fill, ...more });
}

/** A stroked path with round ends. */
export function line(d, stroke, strokeWidth, more) {
  return shape(d, "none", { stroke, strokeWidth, strokeLinecap: "round", strokeLinejoin: "round", ...more });
}

/** A line of bold text, centred on x, with its baseline at y. */
export function label(words, x, y, fontSize, fill) {
  const font = { fontFamily: "Inter", fontWeight: 700, fontSize, textAnchor: "middle" };
  return element("text", { x, y, fill, ...font }, words.replaceAll("&", "&amp;").replaceAll("<", "&lt;"));
}

/** Path data from a template whose values are numbers or points. */
export function path(parts, ...values) {
  return String.raw(parts, ...values.map((value) => [value].flat().map(text).join(" ")));
}

/** The outline of `markup` in one colour, for a shadow. */
export const silhouette = (markup, color) => markup.replace(/(fill|stroke)="#\w+"/g, `$1="${color}"`);

/** The red, green and blue of "#RRGGBB". */
export const channels = (color) => [1, 3, 5].map((at) => parseInt(color.slice(at, at + 2), 16));

/** The colour that lies `share` of the way from one colour to another. */
export function mixed(from, to, share) {
  const target = channels(to);
  const mix = channels(from).map((value, index) => Math.round(value + (target[index] - value) * share));
  return `#${mix.map((value) => value.toString(16).padStart(2, "0")).join("")}`;
}

export const darker = (color, share) => mixed(color, "#1E0C00", share);
export const lighter = (color, share) => mixed(color, "#FFFFFF", share);
