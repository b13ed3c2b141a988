// The outcome of an export and the command's messages, as the page shows them.
const $ = (id) => document.getElementById(id);

// The exit statuses as the README's table explains them.
const kStatusMeanings = new Map([
  [0, 'every reading of the database was exported'],
  [1, 'wrong number of arguments (exactly one, the database path, is needed)'],
  [2, 'the file cannot be opened'],
  [3, 'the file cannot be read, or it is damaged'],
  [4, 'a reading\'s date is before 1970 and cannot be converted; the other readings are exported'],
  [5, 'standard output could not be written: the CSV is incomplete'],
]);

// Shows the outcome of `result` and returns the sentence that sums it up.
export function showOutcome(name, result) {
  const meaning = kStatusMeanings.get(result.status) ?? 'an unknown status';
  $('outcome').textContent = `status ${result.status}: ${meaning}`;
  $('problem').hidden = result.status === 0 && result.messages === '';
  $('messages').textContent = result.messages;
  return result.status === 0 ?
      `${name}: ${result.count.toLocaleString('en-US')} readings exported.` :
      `${name}: ${meaning} (status ${result.status}); ` +
          `${result.count.toLocaleString('en-US')} readings exported.`;
}
