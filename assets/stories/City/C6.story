page backdrop=story/backdrops/sky speaker=Name_Drovik term=Story_City_C6
  prop cities/city6 x=-55 y=-120 scale=1.8
  figure drovik_standing shocked x=145 y=-190 scale=0.8 flip
  prop story/props/sparkles x=40 y=-185 scale=0.6
