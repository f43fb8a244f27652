-- The menu catalogue: every entry of the main menu with its place in the tree (the top
-- groups hang under 1), its item number and its depth; and the screens the form search
-- offers. The program fills both from its menu table when a database is built or brought
-- up to date, so they never differ from the menu.
CREATE TABLE menu (
  menuid      INTEGER NOT NULL,
  parentid    INTEGER NOT NULL,
  formno      INTEGER DEFAULT 0 NOT NULL,
  imageindex  INTEGER DEFAULT 0 NOT NULL,
  text        VARCHAR(100),
  CONSTRAINT pk_menu PRIMARY KEY (menuid)
);

CREATE TABLE minimenu (
  formno     INTEGER NOT NULL,
  formunvan  VARCHAR(100),
  CONSTRAINT pk_minimenu PRIMARY KEY (formno)
);
