-- The season, category and theme lists a model card chooses from. The card stores the
-- title itself, so the lists have no key of their own.
CREATE TABLE sss_pr_sezon (
  unvan  VARCHAR(50)
);

CREATE TABLE sss_pr_kategori (
  unvan  VARCHAR(50)
);

CREATE TABLE sss_pr_tema (
  unvan  VARCHAR(50)
);
