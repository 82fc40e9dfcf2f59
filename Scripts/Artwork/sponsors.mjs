// The logos of sponsors and the pictures of their pages.

import { drawing } from "./packages.mjs";
import { times } from "./scatter.mjs";
import { box, circle, darker, label, picture, placed, shape, silhouette } from "./svg.mjs";

/** An emblem beside the name, one word a line. Cards show it only 44 points wide. */
export function logoPicture(name, emblem, color) {
  const words = name.split(" ");
  const fontSize = Math.min(30, 148 / Math.max(...words.map((word) => word.length)));
  return picture(
    { width: 300, height: 168, viewBox: "0 0 150 84" },
    drawing(emblem, { x: 27, y: 42, size: 52 }),
    words.map((word, n) => label(word, 102, 42 + fontSize * (n - words.length / 2 + 0.85), fontSize, color)),
  );
}

const banner = (...children) => picture({ width: 960, height: 600, viewBox: "0 0 400 250" }, children);

/** Rolling fields with rows of the given drawings. */
function field({ drawings }) {
  const row = (y, size, count) =>
    times(count, (n) =>
      drawing(drawings[n % drawings.length], { x: (400 * (n + 0.5)) / count, y: y + (n % 2) * 4, size }),
    );
  return banner(
    box(200, 125, 400, 250, 0, "#CDEBF5"),
    circle(310, 62, 46, "#E9F2DC"),
    circle(310, 62, 30, "#FFD35C"),
    [
      [70, 46],
      [96, 34],
      [196, 66],
    ].map(([x, y]) => box(x, y, 74, 20, 10, "#FFFFFF")),
    shape("M0 120Q90 70 200 112T400 100V250H0Z", "#B5DB8A"),
    [
      [52, 88],
      [84, 84],
      [356, 104],
    ].map(([x, y]) => drawing("deciduous-tree", { x, y, size: 36 })),
    shape("M0 150Q140 112 260 138T400 132V250H0Z", "#8CC868"),
    row(152, 28, 9),
    shape("M0 190Q120 170 240 184T400 180V250H0Z", "#E3C27F"),
    row(208, 52, 6),
  );
}

/** The drawings in staggered rows on a coloured ground. */
function pattern({ drawings, color }) {
  const item = (column, row) => {
    const place = { x: column * 88 + (row % 2 ? 68 : 24), y: row * 80 + 45, size: 58, turn: column % 2 ? 14 : -12 };
    const art = drawing(drawings[(column + row * 2) % drawings.length], place);
    return [placed({ x: 2, y: 3 }, silhouette(art, darker(color, 0.14))), art];
  };
  return banner(
    box(200, 125, 400, 250, 0, color),
    times(3, (row) => times(5 - (row % 2), (column) => item(column, row))),
  );
}

/** A light ground with the drawings along its top and bottom, so that dark text reads across the middle. */
function border({ drawings, color }) {
  const item = (n, y) =>
    drawing(drawings[n % drawings.length], { x: (n % 7) * 57 + 29, y, size: 44, turn: n % 2 ? 16 : -16 });
  return banner(
    box(200, 125, 400, 250, 0, color),
    times(14, (n) => item(n, n < 7 ? 30 : 220)),
  );
}

export const bannerPicture = (description) => ({ field, pattern, border })[description.layout](description);
