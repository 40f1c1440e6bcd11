#pragma once

class QLineEdit;

// A field narrower than its text shows the start of it and hides the rest,
// so 「2組（2）」 in a narrow field reads 「組（2）」 or 「2組（」, another name.
// The field's text, at points, is condensed down to the drawings' narrowest,
// then made smaller, down to 8 points, until all of it shows.
void CondenseToShowAll(QLineEdit* field, double points);
