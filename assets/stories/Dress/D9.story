page backdrop=story/backdrops/foyer speaker=Name_Drovik term=Story_Dress_D9
  figure drovik9 worried x=0 y=-240 scale=1.3
