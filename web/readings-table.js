// The table of the first readings, as the command wrote them.
const $ = (id) => document.getElementById(id);

export function showTable(result) {
  const body = document.createElement('tbody');
  for (const line of result.firstLines) {
    const row = body.insertRow();
    for (const field of line.split(',')) {
      row.insertCell().textContent = field;
    }
  }
  $('readings').tBodies[0].replaceWith(body);
  $('readings-caption').textContent = result.firstLines.length < result.count ?
      `The first ${result.firstLines.length} of ${result.count.toLocaleString('en-US')} ` +
          'readings, in the order they are stored' :
      `All ${result.count} readings, in the order they are stored`;
}
