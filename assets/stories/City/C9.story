page backdrop=story/backdrops/sky term=Story_City_C9
  prop cities/city9 x=55 y=-120 scale=1.8
  figure drovik6 sleepy x=-145 y=-190 scale=0.8
