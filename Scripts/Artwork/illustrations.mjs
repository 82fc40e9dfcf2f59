// The pictures of the bundles that are more than an icon.

import { drawing } from "./packages.mjs";
import { box, circle, ellipse, line, picture, placed, shape } from "./svg.mjs";

/** Says "nothing here". It brings its own ground, for it is shown both on white and on the primary colour. */
export function emptyPlate() {
  const ink = "#0C4A3E";
  const steel = "#6FB39E";
  const fork = [line("M0 -14V42", steel, 6), line("M-8 -40V-22a8 8 0 0 0 16 0V-40M0 -40V-16", steel, 4)];
  const knife = [line("M0 0V42", steel, 6), shape("M-3 -42C8 -38 11 -16 9 4H-3Z", steel)];
  const face = [
    [-1, 1].map((side) => [circle(side * 14, -5, 3.8, ink), ellipse(side * 23, 6, 6, 4, "#FBC9BD")]),
    line("M-21 -14l9 -4M21 -14l-9 -4M-8 15q8 -8 16 0", ink, 2.8),
  ];
  return picture(
    { width: 200, viewBox: "-100 -100 200 200" },
    circle(0, 0, 100, "#E1F2EB"),
    circle(2, 5, 57, "#BFE0D3"),
    circle(0, 0, 56, "#FFFFFF"),
    circle(0, 0, 41, "#F6F8F7", { stroke: "#E3EAE6", strokeWidth: 2 }),
    face,
    placed({ x: -73 }, fork),
    placed({ x: 71 }, knife),
    drawing("herb", { x: 26, y: -72, size: 30, turn: 30 }),
    drawing("tomato", { x: -20, y: 77, size: 22, turn: -15 }),
    [
      [4, 78],
      [15, 73],
      [-24, -73],
      [-13, -79],
    ].map(([x, y]) => circle(x, y, 2.6, "#E9AE2B")),
  );
}

/**
 * The ground of the planner's banner. The banner dims it and shows only the band from about y = 80 to y = 260, so the
 * colours are bright and the food lines that band's edges, clear of the text.
 */
export function marketBanner() {
  const food = [
    ["carrot", 224, 90, 46, 20],
    ["tomato", 282, 96, 46, -12],
    ["broccoli", 340, 108, 62, 18],
    ["lemon", 166, 96, 40, 30],
    ["herb", 108, 96, 48, 60],
    ["garlic", 40, 88, 44, -15],
    ["avocado", 336, 226, 62, 12],
    ["hot-pepper", 280, 234, 50, 35],
    ["cheese-wedge", 222, 242, 50, -10],
    ["eggplant", 160, 246, 50, 10],
    ["tangerine", 100, 248, 42, 0],
    ["leafy-green", 36, 252, 56, -20],
  ];
  return picture(
    { width: 360, height: 480 },
    box(180, 240, 360, 480, 0, "#12B792"),
    circle(350, 170, 150, "#1FC9A1"),
    circle(350, 170, 96, "#33D8B0"),
    food.map(([name, x, y, size, turn]) => drawing(name, { x, y, size, turn })),
  );
}

/** A brush stroke to put under a title. */
export function underline() {
  return picture({ width: 120, height: 12 }, line("M4 8C34 3 78 2 116 6", "#E9AE2B", 5));
}
