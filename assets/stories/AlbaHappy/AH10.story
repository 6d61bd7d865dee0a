page backdrop=story/backdrops/alien_plain speaker=Premium10 term=Story_AlbaHappy_AH10
  prop story/props/saucer x=-140 y=80 scale=0.6
  prop story/props/saucer x=150 y=110 scale=0.45
  prop story/props/saucer x=160 y=10 scale=0.55
  prop story/props/saucer x=-160 y=0 scale=0.35
  figure premium10 cool x=0 y=-185
