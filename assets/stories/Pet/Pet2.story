page backdrop=story/backdrops/street speaker=Name_Drovik term=Story_Pet_Pet2
  prop story/props/crate x=80 y=-180 scale=1.1
  prop pets/pet2 x=80 y=-110 scale=1.3 flip
  figure drovik_standing deadpan x=-120 y=-175 scale=0.9
