// The outcome of an export in plain words, then the command's messages grouped by kind with a
// count, and their whole text behind a disclosure and as messages.txt.
import {describeGroup, describeOutcome} from './message-kinds.js';
import {saveFile} from './save-file.js';

const $ = (id) => document.getElementById(id);

let messagesFile = null;

// Shows the outcome and the messages of `result`; returns the outcome's words.
export function showMessages(result) {
  const outcome = describeOutcome(result.status, result.count, result.messageGroups).join(' ');
  $('outcome').textContent = outcome;

  const groups = document.createElement('ul');
  groups.id = 'message-groups';
  for (const group of result.messageGroups) {
    const item = groups.appendChild(document.createElement('li'));
    item.textContent = describeGroup(group);
    if (group.kind === 'other') {
      // Words the page does not know, shown as the command wrote the first of them.
      item.append(': ');
      item.appendChild(document.createElement('code')).textContent = group.first;
    }
  }
  $('message-groups').replaceWith(groups);

  // Each piece is laid out only when it comes into view (content-visibility in style.css): a
  // hundred thousand lines do not hold the page up, even with the disclosure open.
  const text = document.createElement('div');
  text.id = 'messages';
  for (const piece of result.messages) {
    const pre = text.appendChild(document.createElement('pre'));
    pre.textContent = piece;
  }
  $('messages').replaceWith(text);
  $('message-details').open = false;
  const lines = result.messageLines.toLocaleString('en-US');
  $('message-summary').textContent = `The messages as the command printed them: ${lines} ` +
      `${result.messageLines === 1 ? 'line' : 'lines'}, exit status ${result.status}`;
  messagesFile = result.messagesFile;
  $('problem').hidden = result.messageLines === 0;
  return outcome;
}

$('save-messages').addEventListener('click', () => {
  if (messagesFile) {
    saveFile(messagesFile, 'messages.txt');
  }
});
