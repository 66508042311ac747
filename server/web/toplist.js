// Choosing a country shows it at once; without this script the "Pokaż" button does it.
document.addEventListener('DOMContentLoaded', function () {
  var form = document.querySelector('form.filter');
  var select = document.getElementById('filter');
  if (!form || !select) return;
  form.classList.add('auto');
  select.addEventListener('change', function () { form.submit(); });
});
