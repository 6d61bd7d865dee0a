// The painter in a worker of its own, which draws on the page's canvas.

import { startPainter } from './main.js';

const receive = startPainter({
  answer: (message, transfer) => postMessage(message, transfer),
  fonts,
  fail: (error) => reportError(error),
});
onmessage = ({ data }) => receive(data);
