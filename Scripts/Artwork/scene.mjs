// The picture of a recipe: its dish on a table, among its ingredients.
//
// Cards and headers crop the square to anything from 3:4 to 2:1 and write a white title across its foot. So the dish
// stands a little above the middle, and the table below it is bare and dark.

import { dish } from "./dish.mjs";
import { ingredient } from "./groceries.mjs";
import { pieces } from "./pieces.mjs";
import { chance, polar, times } from "./scatter.mjs";
import { box, darker, element, lighter, line, picture, placed, silhouette } from "./svg.mjs";

/** The colours of a table, of the napkin on it and of the crockery's glaze. */
const settings = {
  teal: { table: "#17827F", cloth: "#F4E7CE", glaze: "#F0B43C" },
  blue: { table: "#2F6BA8", cloth: "#F7D98B", glaze: "#EF8250" },
  green: { table: "#3B7D4E", cloth: "#F6E9D0", glaze: "#E4663F" },
  clay: { table: "#BC5632", cloth: "#F8E3C2", glaze: "#237F86" },
  plum: { table: "#7C4479", cloth: "#F6D9D2", glaze: "#F0B43C" },
  ochre: { table: "#B57514", cloth: "#FBF0D9", glaze: "#27628F" },
  berry: { table: "#B23E55", cloth: "#FBE2D8", glaze: "#F5C9A0" },
  slate: { table: "#3F5468", cloth: "#BFDCD8", glaze: "#DD5A3C" },
};

/** Where ingredients lie, in the order in which the places are taken: x, y and size. */
const places = [
  [62, 74, 72],
  [352, 238, 66],
  [40, 232, 62],
  [338, 62, 62],
  [22, 150, 46],
  [382, 152, 44],
  [132, 20, 44],
];

function napkin(cloth, table) {
  const stripe = lighter(table, 0.35);
  return [
    box(3, 4, 236, 204, 6, darker(table, 0.16)),
    box(0, 0, 236, 204, 6, cloth),
    line("M-105 -100V100M-97 -100V100M105 -100V100M97 -100V100", stripe, 3),
  ];
}

function shade(table) {
  const stop = (offset, stopOpacity) => element("stop", { offset, stopColor: darker(table, 0.6), stopOpacity });
  return [
    element(
      "defs",
      {},
      element("linearGradient", { id: "shade", x1: 0, y1: 0, x2: 0, y2: 1 }, stop(0, 0), stop(1, 0.6)),
    ),
    box(200, 335, 400, 130, 0, "url(#shade)"),
  ];
}

/** `scene` names the setting, the vessel and the layers; `looks` are those of the ingredients to lay around it. */
export function scenePicture(id, scene, looks) {
  const random = chance(id);
  const setting = settings[scene.setting];
  const { table, cloth } = setting;
  const centre = { x: 200, y: 174 };
  const crumb = () => {
    const [x, y] = polar(random(140, 205), random(150, 390));
    return placed({ x, y, turn: random(0, 360) }, pieces.sesame(random));
  };
  const lay = (look, n) => {
    const [x, y, size] = places[n];
    const item = ingredient(look, { x, y, size, turn: random(-30, 30) });
    return [placed({ x: 2.5, y: 4 }, silhouette(item, darker(table, 0.24))), item];
  };
  return picture(
    { width: 800, viewBox: "0 0 400 400" },
    box(200, 200, 400, 400, 0, table),
    times(5, (n) => box(n * 80 + 40, 200, 2, 400, 0, darker(table, 0.09))),
    placed(centre, times(22, crumb)),
    placed({ x: 200 + random(-14, 14), y: 156, turn: random(14, 30) * Math.sign(random(-1, 1)) }, napkin(cloth, table)),
    shade(table),
    looks.slice(0, places.length).map(lay),
    placed(centre, dish(scene, setting, random)),
  );
}
