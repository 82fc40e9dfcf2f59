// Food that can be counted, seen from above and centred on the origin, at the scale of a plate 250 units across.
// Each piece is a function of a source of chance.

import { drawing } from "./packages.mjs";
import { blob, polar, times } from "./scatter.mjs";
import { box, circle, darker, ellipse, lighter, line, path, shape } from "./svg.mjs";

const edge = (color) => ({ stroke: darker(color, 0.18), strokeWidth: 1.2 });
const drawn = (name, size) => () => drawing(name, { size });

const ball = (color, radius) => () => [
  circle(0, 0, radius, color, edge(color)),
  circle(-radius * 0.3, -radius * 0.3, radius * 0.3, lighter(color, 0.3)),
];
const cube = (color, side) => () => [
  box(0, 0, side, side * 0.85, side / 4.5, color, edge(color)),
  box(-side * 0.08, -side * 0.1, side * 0.6, side * 0.42, side / 7, lighter(color, 0.25)),
];
const lump = (color, radius) => (random) => [
  shape(blob(radius, 0.2, random, 8), color, edge(color)),
  line(
    path`M${-radius * 0.4} ${-radius * 0.2}l${radius * 0.7} -2m${-radius * 0.5} ${radius * 0.5}l${radius * 0.6} -2`,
    darker(color, 0.15),
    1.6,
  ),
];
const strip =
  (color, length, width, bend = 0) =>
  () => {
    const d = path`M${-length / 2} 0Q0 ${-bend} ${length / 2} 0`;
    return [line(d, darker(color, 0.16), width + 1.6), line(d, color, width)];
  };
const ring = (color, radius, width) => () => circle(0, 0, radius, "none", { stroke: color, strokeWidth: width });
const slice = (skin, flesh, seeds, radius) => () => [
  circle(0, 0, radius, skin),
  circle(0, 0, radius * 0.84, flesh),
  times(5, (n) => circle(...polar(radius * 0.44, n * 72), radius * 0.14, seeds)),
];
const crescent = (skin, flesh) => () => [
  shape("M-24 6Q0 -28 24 6Q0 -3 -24 6Z", flesh, edge(flesh)),
  line("M-24 6Q0 -28 24 6", skin, 2.4),
];
const fillet = (color, marks) => () => [
  shape("M-52 -17Q0 -31 50 -21Q60 0 50 21Q0 29 -52 19Q-58 0 -52 -17Z", color, { ...edge(color), strokeWidth: 2.4 }),
  line(times(5, (n) => path`M${n * 19 - 42} -15q11 15 3 31`).join(""), marks, 3),
];

export const pieces = {
  apple: crescent("#D9482F", "#FBE3A1"),
  aubergine: slice("#5B2C6F", "#F1DCA4", "#CDA965", 17),
  avocado: crescent("#3F7D2C", "#C3DE6B"),
  bacon: cube("#C2503F", 12),
  banana: slice("#F0D98A", "#FFF3C7", "#D8BB78", 13),
  basil: () => [shape("M-14 0Q-3 -15 15 0Q-3 15 -14 0Z", "#2F9141"), line("M-12 0H9", "#7CCB72", 1.3)],
  "battered-cod": fillet("#E9A93F", "#F7CF7A"),
  bean: strip("#6E2420", 7, 7, 4),
  beef: lump("#6B3418", 15),
  blueberry: ball("#4A4A9E", 6.5),
  broccoli: drawn("broccoli", 38),
  burrito: () => [
    box(0, 0, 118, 44, 20, "#F3D9A0", edge("#F3D9A0")),
    line("M-38 -11l8 22M-20 -12l8 24M-2 -12l8 24M16 -12l8 24", "#CE9A4E", 3),
    ellipse(48, 0, 14, 21, "#FFF8E6", edge("#F3D9A0")),
    ["#6E2420", "#7DB53C", "#E5391F", "#FDD22F", "#6E2420", "#7DB53C"].map((color, n) =>
      circle(48 + (n % 2 ? 4 : -4), n * 5 - 12.5, 4.6, color),
    ),
  ],
  carrot: slice("#EC7418", "#F98F2E", "#FBAA55", 10),
  cheese: strip("#FFF0B8", 9, 2.6, 2),
  "cherry-tomato": slice("#DC2F22", "#F0503A", "#FFC27A", 12),
  chicken: lump("#EDBE7B", 14),
  chickpea: ball("#E9BC6E", 5.5),
  chilli: ring("#DE2A1E", 4.2, 2.6),
  chip: strip("#F7C64E", 44, 8),
  "chocolate-chip": cube("#4A2616", 9),
  chorizo: slice("#8F2016", "#BC3622", "#EE9B77", 13),
  cod: fillet("#FFF7E8", "#EBCB94"),
  cookie: drawn("cookie", 68),
  corn: ball("#FDD22F", 3.8),
  courgette: slice("#2F7A35", "#EAF0B5", "#CBD784", 14),
  crouton: cube("#DFA24E", 15),
  cucumber: slice("#2C8040", "#D6EFB5", "#F6FBE4", 15),
  drumstick: drawn("poultry-leg", 78),
  dumpling: drawn("dumpling", 62),
  "egg-half": () => [ellipse(0, 0, 23, 18, "#FFFFFF", edge("#FFF3DC")), circle(-3, 0, 10.5, "#FBA919")],
  falafel: lump("#96591F", 17),
  flan: () => [
    times(12, (n) => circle(...polar(40, n * 30), 13, "#FBE19A")),
    circle(0, 0, 44, "#FBE19A"),
    circle(0, -2, 39, "#B85C17"),
    circle(0, -2, 33, "#CB6F1E"),
    line("M-25 -10A26 26 0 0 1 -4 -28", "#EDA451", 3.5),
  ],
  feta: cube("#FFFDF5", 15),
  "fried-egg": (random) => [shape(blob(28, 0.14, random, 9), "#FFFFFF", edge("#FFEFD0")), ball("#FDB515", 12)()],
  herbs: strip("#3E9B3C", 3.5, 2.4, 2),
  kiwi: slice("#6FA52F", "#9BD04A", "#33451A", 14),
  lemon: slice("#F7CE1F", "#FFF3B0", "#FBE060", 17),
  lime: drawn("lime", 34),
  mango: cube("#FDB12B", 14),
  meatball: lump("#7A3A1B", 14),
  mozzarella: (random) => shape(blob(16, 0.16, random, 8), "#FFFBEE", edge("#FFF3D6")),
  mushroom: () =>
    shape("M-14 2A14 14 0 0 1 14 2Q9 6 4 3L5 14H-5L-4 3Q-9 6 -14 2Z", "#E3C7A0", { stroke: "#8A5A38", strokeWidth: 2 }),
  olive: ring("#33262F", 5, 4.4),
  onion: strip("#B4569B", 22, 2.6, 16),
  pea: ball("#6DBE3B", 4.2),
  peanut: strip("#DDA963", 3, 5),
  penne: () => [
    shape("M-19 6L-12 -6H19L12 6Z", "#F6C965", edge("#F6C965")),
    line("M-11 -2H13M-13 2H11", "#E2A840", 1.1),
  ],
  pepper: strip("#E5391F", 24, 5.5, 10),
  pineapple: cube("#FDDA45", 15),
  potato: lump("#F0C35F", 17),
  prawn: () => [
    shape("M12 7l10 6l-11 7z", "#E8552F"),
    line("M10 -9A13 13 0 1 0 9 11", "#D94E28", 12.6),
    line("M10 -9A13 13 0 1 0 9 11", "#FF9468", 10),
    line("M0 -17v8M-12 -12l6 6M-17 1h8M-10 13l5 -6M2 16v-6", "#FFEBDC", 1.8),
  ],
  salmon: fillet("#F5855A", "#FFC9A8"),
  "salmon-cube": cube("#F77F55", 17),
  sausage: strip("#A34D26", 70, 20, 16),
  sesame: strip("#FFF4D6", 2, 1.8),
  spinach: () => [shape("M-18 0Q-6 -20 18 0Q-6 20 -18 0Z", "#2B7A3A"), line("M-22 0H10", "#6DB562", 1.5)],
  "spring-onion": ring("#58B947", 3.8, 2.4),
  steak: fillet("#7F3C22", "#47200F"),
  strawberry: drawn("strawberry", 34),
  "sweet-potato": cube("#F07F24", 19),
  toast: () => [box(0, 0, 136, 146, 34, "#B9742D"), box(0, 0, 124, 134, 29, "#F0C985")],
  tofu: cube("#EFC987", 20),
  tomato: slice("#DC2F22", "#F0503A", "#FFB070", 21),
  tuna: lump("#DDB5A0", 11),
  "yellow-pepper": strip("#FBC02A", 24, 5.5, 10),
};
