// The outcome of an export in plain words, then the command's messages grouped by kind with a
// count, and their whole text behind a disclosure and as messages.txt.
import {describeGroup, describeOutcome} from './message-kinds.js';
import {onLanguageChange, sentences, setWords} from './page-language.js';
import {saveFile} from './save-file.js';

const $ = (id) => document.getElementById(id);

let messagesFile = null;
let shown = null;  // the result whose messages are shown

// The outcome of the export `result` in the reader's words.
export const outcomeOf = (result) => sentences(describeOutcome(result.status, result.count, result.messageGroups));

// Shows the outcome and the messages of `result`.
export function showMessages(result) {
  shown = result;
  $('outcome').textContent = outcomeOf(result);

  const groups = document.createElement('ul');
  groups.id = 'message-groups';
  for (const group of result.messageGroups) {
    const item = groups.appendChild(document.createElement('li'));
    const {id, args} = describeGroup(group);
    setWords(item.appendChild(document.createElement('span')), id, args);
    if (group.kind === 'other') {
      // Words the page does not know, shown as the command wrote the first of them.
      item.append(' ');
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
  setWords($('message-summary'), 'message-summary', {lines: result.messageLines, status: result.status});
  messagesFile = result.messagesFile;
  $('problem').hidden = result.messageLines === 0;
}

// The outcome is sentences of several messages: written anew in a new language.
onLanguageChange(() => {
  if (shown) {
    $('outcome').textContent = outcomeOf(shown);
  }
});

$('save-messages').addEventListener('click', () => {
  if (messagesFile) {
    saveFile(messagesFile, 'messages.txt');
  }
});
