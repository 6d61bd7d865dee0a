page backdrop=story/backdrops/stage speaker=Premium4 term=Story_AlbaHappy_AH4
  prop story/props/piano x=90 y=-150
  figure premium4 happy x=-80 y=-180 scale=0.9
  prop story/props/notes x=100 y=50
