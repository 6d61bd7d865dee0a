page backdrop=story/backdrops/rays speaker=Name_Drovik term=Story_Pet_Pet11
  figure drovik1 cry x=-110 y=-175 scale=0.9
  prop pets/pet11 x=95 y=-178 scale=1.4 flip
  prop story/props/trophy x=185 y=-182 scale=0.5
