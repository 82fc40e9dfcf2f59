// Food that covers an area, seen from above. Each bed is a function of its radius and of a source of chance.

import { blob, polar, spread, times } from "./scatter.mjs";
import { circle, darker, lighter, line, path, placed, shape } from "./svg.mjs";

const arc = (radius, from, sweep) =>
  path`M${polar(radius, from)}A${radius} ${radius} 0 0 1 ${polar(radius, from + sweep)}`;

function mound(color, radius, wobble, random) {
  const outline = blob(radius, wobble, random);
  return [placed({ x: 1, y: 2.5 }, shape(outline, "#3A1800", { fillOpacity: 0.16 })), shape(outline, color)];
}

/** Short strokes in every direction, one to each `area` square units. */
function flecks(color, { radius, area, length, width }, random) {
  const dash = ([x, y]) => path`M${x + random(-2, 2)} ${y + random(-2, 2)}l${polar(length, random(0, 360))}`;
  return line(
    spread((Math.PI * radius ** 2) / area, radius, random)
      .map(dash)
      .join(""),
    color,
    width,
  );
}

const sauce = (color) => (radius, random) => [
  mound(darker(color, 0.08), radius, 0.06, random),
  shape(blob(radius * 0.88, 0.08, random), color),
  line(arc(radius * 0.72, 195, 45) + arc(radius * 0.5, 20, 50), lighter(color, 0.22), 3),
];

const soup = (color) => (radius, random) => [
  circle(0, 0, radius, darker(color, 0.1)),
  circle(1.5, 2, radius - 3, color),
  flecks(lighter(color, 0.2), { radius: radius * 0.88, area: 420, length: 0.5, width: 4 }, random),
  line(arc(radius * 0.86, 10, 50), lighter(color, 0.3), 3),
];

const grains =
  (color, { length = 5, width = 3.2 } = {}) =>
  (radius, random) => [
    mound(darker(color, 0.11), radius * 0.98, 0.05, random),
    flecks(darker(color, 0.04), { radius: radius * 0.92, area: 70, length, width }, random),
    flecks(lighter(color, 0.3), { radius: radius * 0.92, area: 80, length, width }, random),
  ];

const baked = (color, crisp) => (radius, random) => [
  mound(color, radius, 0.035, random),
  spread(radius / 5, radius * 0.84, random).map(([x, y]) =>
    placed({ x, y }, shape(blob(random(4, 10), 0.35, random, 7), crisp, { fillOpacity: random(0.3, 0.85) })),
  ),
];

const noodles = (color) => (radius, random) => {
  const strand = (d) => [line(d, darker(color, 0.2), 6.4), line(d, lighter(color, random(0, 0.22)), 4.4)];
  const twirl = ([x, y], size) => {
    const from = random(0, 360);
    const curves = times(4, (n) => arc(size - n * 5.6, from + random(-25, 25), random(135, 178)));
    return placed({ x, y }, strand(curves.join("")));
  };
  return [
    mound(darker(color, 0.16), radius * 0.94, 0.03, random),
    times(7, () => twirl(polar(4, random(0, 360)), radius * 0.94)),
    spread(radius / 5, radius * 0.56, random)
      .reverse()
      .map((centre) => twirl(centre, Math.max(20, radius * 0.4))),
  ];
};

const leaves = (radius, random) =>
  spread(radius ** 2 / 230, radius * 0.8, random)
    .reverse()
    .map(([x, y], n) => {
      const green = ["#3F9A3A", "#7CC243", "#5BB040", "#A3D65C"][n % 4];
      const vein = line("M-14 0H13M-4 0l7 -7M-4 0l7 7", lighter(green, 0.35), 1.5);
      return placed({ x, y, turn: random(0, 360) }, shape(blob(20, 0.22, random), green), vein);
    });

const pastry = (radius) => [
  times(30, (n) => circle(...polar(radius - 8, n * 12), 10, "#D9953F")),
  circle(0, 0, radius - 7, "#EDB766"),
];

export const beds = {
  "tomato-sauce": sauce("#DC4128"),
  ragu: grains("#A8401F", { length: 1.5, width: 6 }),
  curry: sauce("#EC8A23"),
  cream: sauce("#FFF6E3"),
  mash: sauce("#FAE6A8"),
  pesto: sauce("#63A035"),
  hummus: sauce("#EBCB8B"),
  guacamole: sauce("#A3C94F"),
  chocolate: sauce("#5B3220"),
  honey: sauce("#F2AE24"),
  soy: sauce("#47230F"),
  "tomato-soup": soup("#E04B2A"),
  "orange-soup": soup("#F59A28"),
  "green-soup": soup("#94C255"),
  "yellow-soup": soup("#F6C649"),
  broth: soup("#D9A04C"),
  stew: soup("#8C4220"),
  "berry-yogurt": soup("#C9699F"),
  rice: grains("#FBF6EA"),
  "golden-rice": grains("#F5C13D"),
  "creamy-rice": grains("#F3DFB0"),
  couscous: grains("#F2D27C", { length: 0.5 }),
  "red-lentils": grains("#EE8438", { length: 0.5, width: 5 }),
  oats: grains("#E7CB98", { length: 2.5, width: 5.5 }),
  mince: grains("#D9605A", { length: 7, width: 4.5 }),
  flour: grains("#FFFBF2", { length: 0.5, width: 2 }),
  paprika: grains("#C93A1B", { length: 0.5, width: 2 }),
  turmeric: grains("#E8A317", { length: 0.5, width: 2 }),
  cinnamon: grains("#A5622B", { length: 0.5, width: 2 }),
  peppercorns: grains("#3D322C", { length: 0.5, width: 5 }),
  dough: baked("#EDBB6E", "#B9742D"),
  "melted-cheese": baked("#FBD977", "#D9862B"),
  "set-egg": baked("#FBD650", "#EDA52F"),
  noodles: noodles("#F6CF6B"),
  "green-noodles": noodles("#A9C351"),
  "brown-noodles": noodles("#E0A14E"),
  leaves: leaves,
  pastry: pastry,
  swirl: (radius) => line(`M0 0${times(60, (n) => path`L${polar((radius * n) / 62, n * 15)}`).join("")}`, "#FFF6E3", 4),
  cuts: (radius) =>
    line(
      times(3, (n) => path`M${polar(radius, n * 60 + 15)}L${polar(-radius, n * 60 + 15)}`).join(""),
      "#5A2A0C",
      1.8,
      {
        strokeOpacity: 0.4,
      },
    ),
};
