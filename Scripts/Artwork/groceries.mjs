// The pictures of ingredients and of the products that the shop sells for them.

import { food } from "./dish.mjs";
import { drawing } from "./packages.mjs";
import { pieces } from "./pieces.mjs";
import { chance } from "./scatter.mjs";
import { box, circle, darker, ellipse, label, lighter, line, picture, placed, shape } from "./svg.mjs";

/** An ingredient, centred on (x, y). Its look names a `drawing`, a `piece`, or the layers in a small `bowl`. */
export function ingredient(look, { size, ...position }) {
  if (look.drawing) return drawing(look.drawing, { size, ...position });
  const random = chance(JSON.stringify(look));
  const content = look.piece
    ? placed({ turn: -25, scale: 0.85 }, pieces[look.piece](random))
    : [
        circle(0, 0, 48, "#9DB8C4"),
        circle(0, 0, 44, "#F4F7F6"),
        circle(0, 0, 39, "#D5E0E2"),
        food(look.bowl, 37, random),
      ];
  return placed({ ...position, scale: size / 100 }, content);
}

export const ingredientPicture = (look) =>
  picture({ width: 128, viewBox: "-50 -50 100 100" }, ingredient(look, { size: 100 }));

const steel = "#C3CBD0";
const glass = "#DCE9EA";

/** Each kind of packaging stands on y = 78. It gives its body, the brand's baseline and room, and its emblem's place. */
const packagings = {
  bag: (color) => ({
    body: [shape("M-48 -70H48Q58 4 52 78H-52Q-58 4 -48 -70Z", color), box(0, -72, 100, 13, 3, darker(color, 0.22))],
    brand: [-38, 88],
    emblem: [20, 38],
  }),
  box: (color) => ({
    body: [shape("M40 -74l18 9V72l-18 6Z", darker(color, 0.25)), box(-4, 2, 94, 152, 4, color)],
    shift: -4,
    brand: [-42, 82],
    emblem: [18, 37],
  }),
  can: (color) => ({
    body: [box(0, 10, 104, 136, 9, steel), box(0, 10, 100, 116, 1, color), line("M-38 -53H38", "#EEF2F4", 2.5)],
    brand: [-24, 88],
    emblem: [24, 35],
  }),
  jar: (color, contents) => ({
    body: [
      box(0, 12, 104, 132, 22, glass),
      box(0, 15, 96, 118, 19, contents),
      box(0, -60, 88, 20, 5, darker(color, 0.2)),
      box(0, 17, 104, 84, 2, color),
    ],
    brand: [-7, 90],
    emblem: [27, 26],
  }),
  bottle: (color, contents) => ({
    body: [
      shape(
        "M-11 -72H11V-52C11 -36 36 -38 36 -14V68q0 10 -10 10H-26q-10 0 -10 -10V-14C-36 -38 -11 -36 -11 -52Z",
        contents,
      ),
      box(0, -76, 27, 16, 4, darker(color, 0.2)),
      box(0, 26, 72, 80, 2, color),
    ],
    brand: [3, 66],
    emblem: [36, 25],
  }),
  carton: (color) => ({
    body: [
      shape("M-42 -44l9 -26H33l9 26Z", lighter(color, 0.7)),
      box(0, -75, 66, 11, 2, lighter(color, 0.5)),
      box(0, 17, 84, 122, 3, color),
    ],
    brand: [-18, 76],
    emblem: [30, 32],
  }),
  tub: (color) => ({
    body: [shape("M-64 -30H64L54 70q-1 8 -9 8H-45q-8 0 -9 -8Z", color), box(0, -34, 140, 16, 6, lighter(color, 0.65))],
    brand: [-6, 104],
    emblem: [37, 32],
  }),
  tray: (color) => ({
    body: [box(0, 8, 156, 140, 16, "#C9D3D2"), box(0, 8, 144, 128, 11, "#FFFFFF"), box(0, -42, 156, 30, 2, color)],
    brand: [-37, 130],
    emblem: [22, 57],
  }),
};

function packaged(look, brand, color) {
  const {
    body,
    shift = 0,
    brand: [baseline, room],
    emblem: [y, radius],
  } = packagings[look.pack](color, look.contents ?? "#E9C887");
  const fontSize = Math.min(15, room / (brand.length * 0.58));
  return [
    body,
    label(brand, shift, baseline, fontSize, "#FFFFFF"),
    look.pack !== "tray" && circle(shift, y, radius, "#FFFFFF"),
    ingredient(look, { x: shift, y, size: radius * 1.6 }),
  ];
}

function loose(look, brand, color) {
  return [
    ingredient(look, { x: -30, y: -18, size: 92, turn: -14 }),
    ingredient(look, { x: 22, y: 8, size: 112, turn: 8 }),
    box(0, 66, brand.length * 7.4 + 22, 24, 12, color),
    label(brand, 0, 70.5, 12, "#FFFFFF"),
  ];
}

/** A product on a light tile, in one of its brand's colours and in the packaging that the look's `pack` names, if any. */
export function productPicture({ id, brand }, look, colors) {
  const color = colors[Math.floor(chance(id)(0, colors.length))];
  return picture(
    { width: 288, viewBox: "-100 -100 200 200" },
    box(0, 0, 200, 200, 20, lighter(color, 0.91)),
    ellipse(0, 79, 68, 7, lighter(color, 0.78)),
    (look.pack ? packaged : loose)(look, brand, color),
  );
}
