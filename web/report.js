// The report to print: the "Print report" button, whether the period's readings are printed too
// (by default only when there are at most a few pages of them: nobody prints 65,535 readings by
// accident), and the chart redrawn for paper while the page is printed.
import {printChart} from './chart.js';
import {setWords} from './page-language.js';
import {listForPrint} from './readings-table.js';

const $ = (id) => document.getElementById(id);

const kPrintedReadingsByDefault = 500;

// A new period of `count` readings: the choice to print them starts again from its default.
export function periodForPrint(count) {
  $('print-readings-choice').checked = count > 0 && count <= kPrintedReadingsByDefault;
  setWords($('print-readings-label'), 'print-readings-choice', {count});
  listForPrint($('print-readings-choice').checked);
}

// `beforePrint` makes ready what is still to come.
export function setUpReport({beforePrint}) {
  $('print-report').addEventListener('click', () => window.print());
  $('print-readings-choice').addEventListener('change', (event) => listForPrint(event.target.checked));
  // The browser says it is printing by these events (and by the media query, where it changes
  // the media without them).
  const printing = (on) => {
    if (on) {
      beforePrint();
    }
    printChart(on);
  };
  window.addEventListener('beforeprint', () => printing(true));
  window.addEventListener('afterprint', () => printing(false));
  matchMedia('print').addEventListener('change', (event) => printing(event.matches));
}
