// A dish is a vessel and the layers of food in it, from the bottom up. A layer is written "[count] food [zone]":
//
//   "rice left"          a bed that fills a zone; the zone is "all" when left out
//   "6 prawn right"      pieces strewn over a zone; those of "rim" make a ring and those of "row" lie side by side
//   "hamburger middle"   a drawing of the food package, as large as the zone, or several side by side

import { beds } from "./beds.mjs";
import { drawing } from "./packages.mjs";
import { pieces } from "./pieces.mjs";
import { polar, spread, times } from "./scatter.mjs";
import { box, circle, darker, element, lighter, line, placed, silhouette } from "./svg.mjs";

/** Centre and radius, as shares of the radius of the food. */
const zones = {
  all: [0, 0, 1],
  inner: [0, 0, 0.84],
  middle: [0, 0, 0.58],
  centre: [0, 0, 0.28],
  left: [-0.36, -0.14, 0.62],
  right: [0.36, 0.14, 0.64],
  north: [0, -0.56, 0.42],
  east: [0.58, 0, 0.42],
  south: [0, 0.56, 0.42],
  west: [-0.58, 0, 0.42],
  row: [0.08, 0.08, 0.55],
  rim: [0, 0, 0.69],
};

const china = "#FFFDF8";
const ears = (color) => placed({ turn: -18 }, box(0, 0, 288, 58, 20, "none", { stroke: color, strokeWidth: 11 }));
const handle = (color, width) => placed({ turn: -19 }, box(160, 0, 130, width, width / 2, color));

/** Each vessel, 250 units across, and the radius of the food that it holds. */
const vessels = {
  plate: () => [
    106,
    circle(0, 0, 125, china),
    circle(0, 0, 117, "none", { stroke: "#DCE6E6", strokeWidth: 2 }),
    circle(0, 0, 101, "#EFEADF"),
    circle(2, 3, 98, "#FAF7EF"),
  ],
  bowl: (glaze) => [
    103,
    circle(0, 0, 122, glaze),
    circle(0, 0, 116, china),
    circle(0, 0, 108, "#E6DFD0"),
    circle(2, 3, 104, "#F5F0E4"),
  ],
  pan: () => [
    104,
    handle("#B9793F", 28),
    circle(0, 0, 123, "#454B52"),
    circle(0, 0, 116, "#22262B"),
    circle(1, 2, 106, "#30353B"),
  ],
  pot: (glaze) => [
    104,
    ears(glaze),
    circle(0, 0, 123, glaze),
    circle(0, 0, 116, lighter(glaze, 0.5)),
    circle(0, 0, 110, "#F5EBD6"),
  ],
  board: () => [
    114,
    handle("#6F4226", 36),
    circle(0, 0, 128, "#6F4226"),
    circle(0, 0, 123, "#85522F"),
    line("M-98 -60H98M-114 -20H114M-114 20H114M-98 60H98", "#79492A", 2),
  ],
};

function layer(description, foodRadius, random) {
  const [, number, food, zone = "all"] = description.match(/^(?:(\d+) )?(\S+)(?: (\S+))?$/);
  if (!zones[zone]) throw new Error(`There is no zone named "${zone}".`);
  const [x, y, radius] = zones[zone].map((share) => share * foodRadius);
  const count = Number(number ?? 1);
  const content = () => {
    if (!number && beds[food]) return beds[food](radius, random);
    if (number && pieces[food]) return (arrangements[zone] ?? strewn)(pieces[food], count, radius, random);
    return served(food, count, radius, random);
  };
  return placed({ x, y }, content());
}

function shadowed(markup) {
  const faint = { fillOpacity: 0.17, strokeOpacity: 0.17, transform: "translate(1.2 2.4)" };
  return [element("g", faint, silhouette(markup, "#3A1800")), markup];
}

function strewn(piece, count, radius, random) {
  const place = ([x, y]) => shadowed(placed({ x, y, turn: random(0, 360), scale: random(1.15, 1.35) }, piece(random)));
  return spread(count, radius * 0.8, random)
    .reverse()
    .map(place);
}

function fanned(piece, count, radius, random) {
  return times(count, (n) =>
    shadowed(placed({ turn: (360 * n) / count }, placed({ x: radius, scale: 1.2 }, piece(random)))),
  );
}

function aligned(piece, count, radius, random) {
  const place = (n) => placed({ y: ((n + 0.5) / count - 0.5) * radius * 2, scale: 1.25 }, piece(random));
  return times(count, (n) => shadowed(placed({ turn: -28 }, place(n))));
}

const arrangements = { rim: fanned, row: aligned };

/** Drawings are seen from the side, so they stay nearly upright and the nearer ones overlap the others. */
function served(name, count, radius, random) {
  const size = (radius * 1.95) / Math.sqrt(count);
  const places = times(count, (n) => polar(radius - size * 0.5, (360 * n) / count - 120));
  return (count === 1 ? [[0, 0]] : places)
    .sort(([, a], [, b]) => a - b)
    .map(([x, y]) => shadowed(drawing(name, { x, y, size, turn: random(-8, 8) })));
}

/** The layers alone, on a disc of the given radius around the origin. */
export const food = (layers, radius, random) => layers.map((description) => layer(description, radius, random));

/** The vessel with its food, and its shadow on a table of the given colour. */
export function dish({ vessel, layers }, { table, glaze }, random) {
  const [radius, ...parts] = vessels[vessel](glaze);
  const empty = parts.join("");
  return [
    placed({ x: 6, y: 10, scale: 1.025 }, silhouette(empty, darker(table, 0.14))),
    placed({ x: 3, y: 6 }, silhouette(empty, darker(table, 0.3))),
    empty,
    food(layers, radius, random),
  ];
}
