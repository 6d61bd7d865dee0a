page backdrop=story/backdrops/space speaker=Name_Drovik term=Story_Dress_D13
  figure drovik13 happy x=-30 y=-130 scale=0.9 rotate=-12
  prop story/props/earth x=150 y=-170 scale=0.7
