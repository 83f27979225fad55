Codification du modele de terrain : les points de code 1, ceux des fichiers de points, sont tous triangules.
[POINTS>]
  [1>]
    [INTEGRE] O
  [<]
[<]
