-- The cost template of a kind: the model card builds its raw-material (H), auxiliary (Y),
-- packaging (A) and overhead (G) grids on these rows. mcinskod is the kind whose models
-- supply the element, or DIGER. The column order is part of the format.
CREATE TABLE sss_kr_cinsmaliyet (
  cinskod         VARCHAR(50) NOT NULL,
  unsur           VARCHAR(20) NOT NULL,
  mcinskod        VARCHAR(50),
  unsurtip        VARCHAR(1),
  default_kod     VARCHAR(50),
  default_miktar  DOUBLE PRECISION DEFAULT 0,
  default_bf      DOUBLE PRECISION DEFAULT 0,
  default_pb      VARCHAR(10),
  CONSTRAINT pk_sss_kr_cinsmaliyet PRIMARY KEY (cinskod, unsur)
);
