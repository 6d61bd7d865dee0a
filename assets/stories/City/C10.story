page backdrop=story/backdrops/sky speaker=Name_Drovik term=Story_City_C10
  prop cities/city10 x=-55 y=-120 scale=1.8
  figure drovik1 cry x=145 y=-190 scale=0.8 flip
  prop story/props/soup x=45 y=-190 scale=0.7
