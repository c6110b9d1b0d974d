// What the calculator and the page for any network lay out alike: a
// quantity's value as the program writes it, the copy button, and a panel
// of the phasor diagram. Numbers are read only to place the arrows.

export function element(tag, text, className) {
  const e = document.createElement(tag);
  if (text !== undefined)
    e.textContent = text;
  if (className)
    e.className = className;
  return e;
}

// A value as the program writes it, padding dropped; a polar form may wrap
// before "pod kutem", a number never.
export const pieces = (value) => value.replace(/ +/g, " ").split(/ (?=pod kutem )/);
export function valueElement(value) {
  const shown = element("dd");
  for (const piece of pieces(value))
    shown.append(element("span", piece), " ");
  shown.lastChild.remove();
  return shown;
}

// The copy button under the program's text: to the clipboard, or, where the
// browser refuses, the text opened and selected for the user to copy.
export function offerCopy(button, text) {
  button.addEventListener("click", async () => {
    try {
      await navigator.clipboard.writeText(text.textContent);
      button.textContent = "Kopirano";
    } catch {
      text.closest("details").open = true;
      getSelection().selectAllChildren(text);
    }
  });
}

const svgNS = "http://www.w3.org/2000/svg";
function svg(tag, attributes) {
  const e = document.createElementNS(svgNS, tag);
  for (const [k, v] of Object.entries(attributes))
    e.setAttribute(k, v);
  return e;
}

export const plus = (a, b) => [a[0] + b[0], a[1] + b[1]];

// A panel's arrows to its own scale, to a tenth of a pixel: the real axis
// (the source voltage's direction) at height axis; each label beside its
// arrow's middle, inside the picture, a dashed arrow's on the other side
// (a pair's two branches share their voltage).
const width = 320, height = 240;
export function arrowPlaces(arrows) {
  const margin = 24;
  const points = arrows.flatMap((a) => [a.from, a.to]).concat([[0, 0]]);
  const xs = points.map((p) => p[0]), ys = points.map((p) => p[1]);
  const left = Math.min(...xs), right = Math.max(...xs);
  const low = Math.min(...ys), high = Math.max(...ys);
  const scale = Math.min((width - 2 * margin) / (right - left || 1),
                         (height - 2 * margin) / (high - low || 1));
  const x0 = (width - scale * (right - left)) / 2 - scale * left;
  const y0 = (height - scale * (high - low)) / 2 + scale * high;
  const tenth = (v) => Math.round(v * 10) / 10;
  const at = (p) => [tenth(x0 + scale * p[0]), tenth(y0 - scale * p[1])];
  return { axis: tenth(y0), placed: arrows.map((a) => {
    const [x1, y1] = at(a.from), [x2, y2] = at(a.to);
    const length = Math.hypot(x2 - x1, y2 - y1) || 1;
    const side = a.dashed ? -12 : 12;
    const lx = (x1 + x2) / 2 - side * (y2 - y1) / length;
    const ly = (y1 + y2) / 2 + side * (x2 - x1) / length + 4;
    return { line: { x1, y1, x2, y2 },
             label: { x: tenth(Math.min(Math.max(lx, 12), width - 12)),
                      y: tenth(Math.min(Math.max(ly, 12), height - 4)) } };
  }) };
}

// One panel of arrows.
export function panel(title, kind, arrows) {
  const { axis, placed } = arrowPlaces(arrows);
  const picture = svg("svg", { viewBox: `0 0 ${width} ${height}`, role: "img", class: kind,
                               "aria-label": title });
  const head = svg("marker", { id: "vrh-" + kind, viewBox: "0 0 10 10", refX: 9, refY: 5,
                               markerWidth: 4, markerHeight: 4, orient: "auto-start-reverse" });
  head.append(svg("path", { d: "M0,0 L10,5 L0,10 z" }));
  const defs = svg("defs", {});
  defs.append(head);
  picture.append(defs, svg("line", { x1: 0, y1: axis, x2: width, y2: axis, class: "os" }));
  arrows.forEach((a, k) => {
    const group = svg("g", { class: "fazor", "data-fazor": a.name });
    group.append(svg("line", { ...placed[k].line, "marker-end": `url(#vrh-${kind})`,
                               class: a.dashed ? "isprekidano" : "" }));
    const label = svg("text", placed[k].label);
    label.textContent = a.name;
    group.append(label);
    picture.append(group);
  });
  const figure = element("figure");
  figure.append(picture, element("figcaption", title));
  return figure;
}

