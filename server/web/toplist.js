// Choosing a country shows it at once; without this script the "Pokaż" button does it.
// A proven row's badge opens its game's replay: the server sends the deal and the board after
// every press, and this only draws them. "#replay=ID&step=N" (or step=last) opens one at once.
document.addEventListener('DOMContentLoaded', function () {
  var form = document.querySelector('form.filter');
  var select = document.getElementById('filter');
  if (form && select) {
    form.classList.add('auto');
    select.addEventListener('change', function () { form.submit(); });
  }

  var dialog = document.getElementById('replay');
  if (!dialog) return;
  var boardView = dialog.querySelector('.rboard');
  var stepView = dialog.querySelector('.rstep');
  var game = null;
  var step = 0;
  var opener = null;

  function draw() {
    var board = game.boards[step];
    var next = step < game.presses.length ? game.presses[step] : null;
    var cells = boardView.children;
    for (var i = 0; i < board.length; ++i) {
      var column = i % game.columns + 1, row = Math.floor(i / game.columns) + 1;
      var isNext = next && next[0] === column && next[1] === row;
      cells[i].className = 'k' + board.charAt(i) + (isNext ? ' next' : '');
    }
    var points = step > 0 ? game.scores[step - 1] : 0;
    stepView.textContent = dialog.dataset.press + ' ' + step + ' ' + dialog.dataset.of + ' ' +
      game.presses.length + ' – ' + points + ' ' + dialog.dataset.points;
  }

  function go(to) {
    if (!game) return;
    step = Math.max(0, Math.min(game.presses.length, to));
    draw();
  }

  function show(data, at) {
    game = data;
    boardView.style.setProperty('--columns', String(game.columns));
    boardView.textContent = '';
    for (var i = 0; i < game.columns * game.rows; ++i) boardView.appendChild(document.createElement('i'));
    dialog.querySelector('.rname').textContent = game.name;
    dialog.hidden = false;
    go(at === 'last' ? game.presses.length : parseInt(at, 10) || 0);
    dialog.querySelector('.rnext').focus();
  }

  // A game on a board of the day that still takes scores: the server keeps its presses.
  function later() {
    game = null;
    boardView.textContent = '';
    dialog.querySelector('.rname').textContent = '';
    stepView.textContent = dialog.dataset.later;
    dialog.hidden = false;
    dialog.querySelector('.rclose').focus();
  }

  function open(id, at) {
    fetch('replayPomble.php?id=' + encodeURIComponent(id))
      .then(function (r) {
        if (r.status === 403) return null;
        if (!r.ok) throw new Error(r.status);
        return r.json();
      })
      .then(function (data) { if (data) show(data, at); else later(); })
      .catch(function () { dialog.hidden = true; });
  }

  function close() {
    dialog.hidden = true;
    if (opener) opener.focus();
  }

  document.querySelectorAll('a.proof').forEach(function (a) {
    a.addEventListener('click', function (e) {
      e.preventDefault();
      opener = a;
      open(a.dataset.replay, 0);
    });
  });
  dialog.querySelector('.rfirst').addEventListener('click', function () { go(0); });
  dialog.querySelector('.rprev').addEventListener('click', function () { go(step - 1); });
  dialog.querySelector('.rnext').addEventListener('click', function () { go(step + 1); });
  dialog.querySelector('.rlast').addEventListener('click', function () { go(Infinity); });
  dialog.querySelector('.rclose').addEventListener('click', close);
  dialog.addEventListener('click', function (e) { if (e.target === dialog) close(); });
  document.addEventListener('keydown', function (e) {
    if (dialog.hidden) return;
    if (e.key === 'Escape') close();
    else if (e.key === 'ArrowRight') go(step + 1);
    else if (e.key === 'ArrowLeft') go(step - 1);
  });

  var wanted = /^#replay=(d?\d+)(?:&step=(\d+|last))?$/.exec(location.hash);
  if (wanted) open(wanted[1], wanted[2] || 0);
});
