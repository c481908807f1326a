// The explanation of a rule's bar in "Mijn leestekens", as the desktop window's tip: one tip for the
// whole list, shown under a bar while the pointer is on it or the bar has the focus (a tap on a
// tablet focuses it), and read out with the bar.

const $ = (id) => document.getElementById(id);

function tip() {
  let t = $("leestekensTip");
  if (!t) {
    t = document.createElement("div");
    t.id = "leestekensTip";
    t.setAttribute("role", "tooltip");
    t.hidden = true;
    $("leestekens").append(t);
    const lijst = $("leestekensLijst");
    // The list scrolls (also to bring a focused bar into view): the tip follows the focused bar.
    lijst.addEventListener("scroll", () => {
      if (document.activeElement?.dataset?.uitleg) toon(document.activeElement);
      else t.hidden = true;
    });
  }
  return t;
}

function toon(balk) {
  const t = tip();
  t.textContent = balk.dataset.uitleg;
  t.hidden = false;
  const r = balk.getBoundingClientRect();
  t.style.left = `${Math.max(4, r.left + r.width / 2 - t.offsetWidth / 2)}px`;
  t.style.top = `${r.bottom + 4}px`;
}

export function zetUitleg(balk, uitleg) {
  const t = tip();
  t.hidden = true;
  balk.dataset.uitleg = uitleg;
  balk.tabIndex = 0;
  balk.setAttribute("aria-describedby", t.id);
  balk.addEventListener("pointerenter", () => toon(balk));
  balk.addEventListener("focus", () => toon(balk));
  balk.addEventListener("pointerleave", () => { if (document.activeElement !== balk) t.hidden = true; });
  balk.addEventListener("blur", () => { t.hidden = true; });
}
